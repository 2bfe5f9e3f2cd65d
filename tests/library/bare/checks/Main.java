package checks;

import org.vexmoor.cpp.AppActivity;
import snackkitchen.Game;

/** The game with no ad class at all. An exception left pending would be thrown here when the native call returns. */
public final class Main {
    public static void main(String[] arguments) {
        Check.fails(() -> Game.launch(arguments[0], "files"), "after start()");
        Game.start();
        Check.fails(() -> Game.launch("nowhere", "files"), "BG.mp3");
        Check.fails(() -> Game.step(0.1), "after launch()");

        Game.launch(arguments[0], "files");
        Check.equal("the game goes on", Game.step(0.1), true);
        Check.equal("banner height", Probe.bannerHeight(), 0);
        Check.equal("references left", Probe.referencesLeftBy(100), 0);
        Check.equal("a method of another signature was called", AppActivity.called, false);
        Game.close();
        System.out.println("All checks passed");
    }
}
