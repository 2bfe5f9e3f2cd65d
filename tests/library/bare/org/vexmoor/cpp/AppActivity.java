package org.vexmoor.cpp;

/** Has one of its methods not at all, and the other with the wrong signature. */
public final class AppActivity {
    public static boolean called;

    public static void fribase_event() { called = true; }
}
