package com.ordavin.sdk;

public final class NativeAds {
    public static native void cppNativeAdLoaded();
    public static native void cppNativeAdError();
    public static native void vexmoorresume();
}
