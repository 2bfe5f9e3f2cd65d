package com.ordavin.sdk;

import checks.Calls;

public final class ordavinsdk {
    public static String bannerHeight = "0";

    public static void Show_Banner_Top() { Calls.note("Show_Banner_Top"); }
    public static void hide_Banner() { Calls.note("hide_Banner"); }
    public static void Show_Box_portrait_Top() { Calls.note("Show_Box_portrait_Top"); }
    public static void Hide_Box() { Calls.note("Hide_Box"); }
    public static void Show_Interstitial_AD() { Calls.note("Show_Interstitial_AD"); }
    public static void Show_More_Games() { Calls.note("Show_More_Games"); }

    public static String Get_Banner_Height() {
        Calls.note("Get_Banner_Height");
        return bannerHeight;
    }
}
