package org.vexmoor.cpp;

import checks.Calls;

public final class AppActivity {
    public static void showRewardedVideo() { Calls.note("showRewardedVideo"); }
    public static void fribase_event(String name) { Calls.note("fribase_event " + name); }
}
