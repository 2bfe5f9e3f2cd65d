package checks;

/** Reaches into the launched game, so that the checks need not play their way to every call. */
final class Probe {
    static {
        System.loadLibrary("bridge_probe");
    }

    /** Each operation of the ad bridge, once. */
    static native void callEverything(String event);
    static native void callEverythingOnANativeThread(String event);
    static native int bannerHeight();
    /** The local references that so many rounds of every operation leave, within one native call. */
    static native int referencesLeftBy(int rounds);

    static native boolean nativeAdAvailable();
    static native void listenForIcons();
    static native String iconsHeard();
}
