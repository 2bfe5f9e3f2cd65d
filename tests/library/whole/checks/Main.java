package checks;

import com.ordavin.sdk.NativeAds;
import com.ordavin.sdk.ordavinsdk;
import java.util.Collections;
import java.util.List;
import snackkitchen.Game;

/** The game with a platform side that has every class and method. */
public final class Main {
    public static void main(String[] arguments) throws InterruptedException {
        Game.start();
        Game.launch(arguments[0], "files");
        Check.equal("calls at launch", Calls.take(), List.of("Show_Banner_Top", "Get_Banner_Height"));
        Game.start();  // the game must go on with the new delegate

        theBannerIsPolledUntilItHasAHeight();
        everyCallArrives();
        bannerTextsAreRead();
        Check.equal("references left", Probe.referencesLeftBy(5000), 0);
        Calls.take();
        whatThePlatformSideThrowsIsDropped();
        aNativeAdWaitsForTheNextFrame();
        Game.close();
        System.out.println("All checks passed");
    }

    private static List<String> everyCall(String event) {
        return List.of("Show_Banner_Top", "hide_Banner", "Show_Box_portrait_Top", "Hide_Box", "Show_Interstitial_AD",
                       "showRewardedVideo", "Show_More_Games", "fribase_event " + event, "Get_Banner_Height");
    }

    private static void theBannerIsPolledUntilItHasAHeight() {
        for (int frame = 0; frame < 6; ++frame) {
            if (frame == 2) ordavinsdk.bannerHeight = "50";
            Game.step(0.1);
        }
        Check.equal("polls", Calls.take(), Collections.nCopies(3, "Get_Banner_Height"));
    }

    private static void everyCallArrives() {
        Probe.callEverything("More_MainScreen");
        Check.equal("calls", Calls.take(), everyCall("More_MainScreen"));

        int threads = Thread.activeCount();
        Probe.callEverythingOnANativeThread("Cr\u00e8me");
        Check.equal("calls from a native thread", Calls.take(), everyCall("Cr\u00e8me"));
        Check.equal("threads once it has ended", Thread.activeCount(), threads);
    }

    private static void bannerTextsAreRead() {
        Object[][] cases = {{"50", 50}, {"  50px", 50}, {"-7", -7}, {"99999999999", Integer.MAX_VALUE},
                            {"tall", 0}, {"", 0}, {null, 0}};
        for (Object[] each : cases) {
            ordavinsdk.bannerHeight = (String) each[0];
            Check.equal("height of '" + each[0] + "'", Probe.bannerHeight(), each[1]);
        }
        ordavinsdk.bannerHeight = "50";
    }

    private static void whatThePlatformSideThrowsIsDropped() {
        Calls.failing = true;
        Probe.callEverything("event");
        Check.equal("calls that throw", Calls.take(), everyCall("event"));
        Check.equal("height that throws", Probe.bannerHeight(), 0);
        Calls.failing = false;
    }

    private static void aNativeAdWaitsForTheNextFrame() throws InterruptedException {
        NativeAds.cppNativeAdError();
        NativeAds.vexmoorresume();
        Check.equal("available before a report", Probe.nativeAdAvailable(), false);

        reportNativeAdOnAnotherThread();
        Check.equal("available", Probe.nativeAdAvailable(), true);
        Game.step(0.1);  // with nobody listening

        Probe.listenForIcons();
        reportNativeAdOnAnotherThread();
        Check.equal("icons before the frame", Probe.iconsHeard(), "");
        Game.step(0.1);
        Check.equal("icons", Probe.iconsHeard(), "files/nativead_icon.png");
    }

    private static void reportNativeAdOnAnotherThread() throws InterruptedException {
        Thread reporter = new Thread(NativeAds::cppNativeAdLoaded);
        reporter.start();
        reporter.join();
    }
}
