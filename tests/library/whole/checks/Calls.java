package checks;

import java.util.ArrayList;
import java.util.List;

/** What the platform side has been asked. */
public final class Calls {
    private static List<String> noted = new ArrayList<>();
    /** Makes every method of the platform side throw. */
    static boolean failing;

    public static void note(String call) {
        noted.add(call);
        if (failing) throw new IllegalStateException(call + " failed");
    }

    /** The calls since the last time. */
    static List<String> take() {
        List<String> taken = noted;
        noted = new ArrayList<>();
        return taken;
    }
}
