// The native methods of common/checks/Probe.java.

#include <jvmti.h>

#include <thread>

#include "backends/jni/platform.h"
#include "game/platform/ad_bridge.h"

namespace {

using game::AdBridge;

void callEverything(const std::string& event) {
    AdBridge::Show_Banner_Top();
    AdBridge::Hide_Banner();
    AdBridge::Show_BoxAD_portrait_Top();
    AdBridge::Hide_BoxAD();
    AdBridge::Show_InterstitialAD();
    AdBridge::ShowRewardedVideo();
    AdBridge::Show_MoreGames();
    AdBridge::firebase_event(event);
    AdBridge::Get_Banner_Height();
}

/// Asks the machine's debugging interface, since not every version's -Xcheck:jni counts them.
int localReferences(JNIEnv& java) {
    JavaVM* machine = nullptr;
    java.GetJavaVM(&machine);
    jvmtiEnv* tools = nullptr;
    machine->GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_2);
    // IterateOverReachableObjects needs this capability, which has to be added before the call.
    const jvmtiCapabilities needs{.can_tag_objects = 1};
    // Passed as the callback for stack references, where JNI locals are reported. IGNORE carries
    // on with the next root without following what this one refers to.
    const auto countLocal = [](jvmtiHeapRootKind kind, jlong, jlong, jlong*, jlong, jint, jmethodID, jint, void* sum) {
        if (kind == JVMTI_HEAP_ROOT_JNI_LOCAL) ++*static_cast<int*>(sum);
        return JVMTI_ITERATION_IGNORE;
    };
    int count = 0;
    if (tools->AddCapabilities(&needs) != JVMTI_ERROR_NONE ||
        tools->IterateOverReachableObjects(nullptr, countLocal, nullptr, &count) != JVMTI_ERROR_NONE) {
        java.FatalError("cannot count the local references");
    }
    // GetEnv made a new tools environment for this call, so it is given back here.
    tools->DisposeEnvironment();
    return count;
}

struct IconListener final : game::AdBridgeListener {
    // Paths are joined without a separator: a.png and then b.png are heard as a.pngb.png.
    void onNativeAdIconReady(const std::string& path) override { heard += path; }

    std::string heard;
} iconListener;

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_checks_Probe_callEverything(JNIEnv* java, jclass, jstring event) {
    callEverything(jni::textOf(*java, event));
}

JNIEXPORT void JNICALL Java_checks_Probe_callEverythingOnANativeThread(JNIEnv* java, jclass, jstring event) {
    // The text is converted before the thread starts, since a local reference such as `event` is
    // valid only on its own thread. Joining means that all calls are done when Java gets control
    // back.
    std::thread(callEverything, jni::textOf(*java, event)).join();
}

JNIEXPORT jint JNICALL Java_checks_Probe_bannerHeight(JNIEnv*, jclass) {
    return AdBridge::Get_Banner_Height();
}

JNIEXPORT jint JNICALL Java_checks_Probe_referencesLeftBy(JNIEnv* java, jclass, jint rounds) {
    // Both counts fall within one native call, because returning to Java would free the local
    // references. One reference left in each of 100 rounds would give 100; none left gives 0.
    const int before = localReferences(*java);
    for (int round = 0; round < rounds; ++round) callEverything("event");
    return localReferences(*java) - before;
}

JNIEXPORT jboolean JNICALL Java_checks_Probe_nativeAdAvailable(JNIEnv*, jclass) {
    return game::native_available;
}

JNIEXPORT void JNICALL Java_checks_Probe_listenForIcons(JNIEnv*, jclass) {
    game::listener = &iconListener;
}

JNIEXPORT jstring JNICALL Java_checks_Probe_iconsHeard(JNIEnv* java, jclass) {
    return java->NewStringUTF(iconListener.heard.c_str());
}
}
