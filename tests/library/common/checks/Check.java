package checks;

final class Check {
    static void equal(String what, Object actual, Object expected) {
        if (!expected.equals(actual)) throw new AssertionError(what + ": " + actual + ", not " + expected);
    }

    static void fails(Runnable work, String mention) {
        try {
            work.run();
        } catch (RuntimeException fault) {
            if (fault.getMessage().contains(mention)) return;
            throw fault;
        }
        throw new AssertionError("no fault that mentions " + mention);
    }
}
