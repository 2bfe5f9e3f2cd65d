/*
 * Carries the engine's calls to static Java methods and brings text back. Each call looks its
 * method up afresh for the calling thread, which is attached first if need be, then runs it,
 * clears what was thrown and releases its local references. If the lookup fails, the call does
 * nothing or gives empty text. Only the virtual machine is kept between calls, because an
 * environment belongs to a single thread.
 */
#include "backends/jni/platform.h"

#include <memory>
#include <optional>
#include <utility>

namespace jni {
namespace {

// Runs as a thread ends, and only for one attached here: a thread that Java already knew is left
// as it was.
struct Detach {
    void operator()(JavaVM* machine) const { machine->DetachCurrentThread(); }
};

/// The calling thread's environment; null if the thread cannot be attached.
JNIEnv* environmentOf(JavaVM& machine) {
    void* java = nullptr;
    if (machine.GetEnv(&java, JNI_VERSION_1_6) == JNI_EDETACHED &&
        machine.AttachCurrentThread(&java, nullptr) == JNI_OK) {
        // The machine would wait for ever for a thread that ended while attached.
        thread_local const std::unique_ptr<JavaVM, Detach> attachment(&machine);
    }
    return static_cast<JNIEnv*>(java);
}

/// A method that is there. `owner` is a local reference, for the caller to release.
struct Found {
    JNIEnv& java;
    jclass owner;
    jmethodID id;
};

std::optional<Found> lookUp(JavaVM& machine, const engine::PlatformMethod& method) {
    JNIEnv* const java = environmentOf(machine);
    if (!java) return std::nullopt;
    if (jclass owner = java->FindClass(method.classPath)) {
        if (jmethodID id = java->GetStaticMethodID(owner, method.name, method.signature)) {
            return Found{*java, owner, id};
        }
        java->DeleteLocalRef(owner);
    }
    // A failed lookup leaves an exception pending, and few JNI calls are allowed until it is
    // cleared.
    java->ExceptionClear();
    return std::nullopt;
}

}  // namespace

std::string textOf(JNIEnv& java, jstring string) {
    if (!string) return {};
    // The size is in bytes, but the region below is counted in UTF-16 units: "é" is 2 bytes and 1
    // unit.
    std::string text(java.GetStringUTFLength(string), '\0');
    java.GetStringUTFRegion(string, 0, java.GetStringLength(string), text.data());
    return text;
}

Platform::Platform(JNIEnv& java, std::string writablePath) : writablePath_(std::move(writablePath)) {
    java.GetJavaVM(&machine_);
}

void Platform::call(const engine::PlatformMethod& method) {
    const auto found = lookUp(*machine_, method);
    if (!found) return;
    const auto& [java, owner, id] = *found;
    java.CallStaticVoidMethod(owner, id);
    java.ExceptionClear();
    // On a thread attached from native code, no return to Java frees local references, so they
    // would pile up.
    java.DeleteLocalRef(owner);
}

void Platform::callWithText(const engine::PlatformMethod& method, const std::string& text) {
    const auto found = lookUp(*machine_, method);
    if (!found) return;
    const auto& [java, owner, id] = *found;
    jstring argument = java.NewStringUTF(text.c_str());
    if (argument) java.CallStaticVoidMethod(owner, id, argument);
    java.ExceptionClear();
    java.DeleteLocalRef(owner);
    java.DeleteLocalRef(argument);
}

std::string Platform::askForText(const engine::PlatformMethod& method) {
    const auto found = lookUp(*machine_, method);
    if (!found) return {};
    const auto& [java, owner, id] = *found;
    const auto answer = static_cast<jstring>(java.CallStaticObjectMethod(owner, id));
    // Must come before textOf, whose JNI calls are not allowed while an exception is pending.
    java.ExceptionClear();
    std::string text = textOf(java, answer);
    java.DeleteLocalRef(owner);
    java.DeleteLocalRef(answer);
    return text;
}

}  // namespace jni
