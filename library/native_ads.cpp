// The native methods of the platform side's NativeAds class, which calls them on any thread.

#include <jni.h>

#include "game/platform/ad_bridge.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_ordavin_sdk_NativeAds_cppNativeAdLoaded(JNIEnv*, jclass) {
    game::cppNativeAdLoaded();
}

JNIEXPORT void JNICALL Java_com_ordavin_sdk_NativeAds_cppNativeAdError(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL Java_com_ordavin_sdk_NativeAds_vexmoorresume(JNIEnv*, jclass) {}
}
