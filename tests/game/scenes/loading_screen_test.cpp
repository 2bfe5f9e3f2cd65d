/*
 * Plays a headless game through the loading scene and checks where it leads, at what time, and
 * what it asks of the platform on the way. The route comes from the global isLevelNo, which has to
 * be set before the wait in which the scene changes; the launch test leaves it alone and ends at
 * the title.
 */
#include "game/scenes/loading_screen.h"

#include <gmock/gmock.h>

#include "../on_screen.h"
#include "game/app/globals.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(LoadingScreen, AtLaunchLeadsToTheTitleWithoutAdsWhateverThePlayerDoes) {
    headless::Game run;
    run.down({384, 512});
    run.up();
    run.back();
    run.wait(5s);
    EXPECT_THAT(takeTimeline(run), ElementsAre("0.000 music BG.mp3", "0.000 platform Show_Banner_Top",
                                               "0.000 scene LoadingScreen", "3.000 scene HelloWorld"));
}

TEST(LoadingScreen, BoundElsewhereItShowsTheBoxAdAndAsksForTwoInterstitials) {
    for (const int banner : {0, 90}) {
        headless::Game run({.banner = banner});
        // Drops what the launch recorded, so that the timeline holds only the scene started next.
        run.takeEvents();
        isLevelNo = 5;
        run.startAt(LoadingScreen::createScene());
        run.wait(3.9s);
        EXPECT_THAT(takeTimeline(run),
                    ElementsAre("0.000 platform hide_Banner", "0.000 platform Show_Box_portrait_Top",
                                "0.000 scene LoadingScreen", "3.000 scene LevelScreen",
                                "3.200 platform Show_Banner_Top", "3.200 platform Hide_Box",
                                "3.500 platform Show_Interstitial_AD", "3.500 platform Show_Interstitial_AD"));
    }
}

TEST(LoadingScreen, RoutesToTheFirstStepOfEachRecipe) {
    constexpr std::array kFirstSteps{"CheeseRollView1", "HarabharaKababView1", "ManchurianView1",
                                     "PotatoLollipopView1"};
    for (int recipe = 1; recipe <= 4; ++recipe) {
        headless::Game run;
        // Set after the game is built, so the route must be read later than that. Recipe 3 is
        // looked up at index 2 and must lead to ManchurianView1.
        isLevelNo = recipe;
        run.wait(3s);
        EXPECT_EQ(run.scene().name, kFirstSteps.at(recipe - 1));
    }
}

}  // namespace
}  // namespace game
