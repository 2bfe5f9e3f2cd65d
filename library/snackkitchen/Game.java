package snackkitchen;

/**
 * The game, inside a Java program that supplies the advertising and the analytics and owns the frame loop. Every call
 * must come from one thread. A fault, such as a missing asset, is thrown as a RuntimeException.
 */
public final class Game {
    static {
        System.loadLibrary("snackkitchen");
    }

    private Game() {}

    /** The start-up entry: makes the application delegate, in place of any earlier one. */
    public static native void start();

    /** After start(): opens the window and runs the first scene. */
    public static native void launch(String assetFolder, String writableFolder);

    /**
     * After launch(): plays and shows one frame, or waits for an event while the window is minimised. False once the
     * player has quit.
     */
    public static native boolean step(double elapsedSeconds);

    /** Ends the game and closes its window. */
    public static native void close();
}
