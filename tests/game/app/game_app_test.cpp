/*
 * Starts the whole game headless and checks its launch, its stay in the background and the fitting
 * of a layer to the banner. A scene with nothing in it is used, so that only the fitting changes
 * its layer. The tests set the platform's answers and read back its events and counters.
 */
#include "game/app/game_app.h"

#include <gmock/gmock.h>

#include "game/app/globals.h"
#include "game/common/game_layer.h"
#include "tools/headless/game.h"

namespace game {
namespace {

/// A scene that does nothing but fit itself to the screen.
class BareLayer : public GameLayer {
public:
    BareLayer() { fitToScreen(); }
};

// The layer belongs to the running scene, so the reference lasts no longer than that scene.
Layer& startBareScene(headless::Game& run) {
    run.startAt({"Bare", std::make_unique<BareLayer>()});
    return *run.scene().layer;
}

TEST(GameApp, LaunchStartsTheMusicAndTheBannerAndNotesTheDevice) {
    headless::Game run({.screen = {1080, 1920}});

    ASSERT_GE(run.events().size(), 2u);
    EXPECT_EQ(run.events()[0].what(), "music BG.mp3");
    EXPECT_EQ(run.events()[1].what(), "platform Show_Banner_Top");
    EXPECT_FLOAT_EQ(run.audio().musicVolume(), 0.3f);
    EXPECT_EQ(visibleSize(), (Size{768, 1024}));
    EXPECT_EQ(Device_Resosultion_Height, 1920);
    EXPECT_TRUE(iPhone5);
}

TEST(GameApp, TheBackgroundStopsTimeAndMusicButNotEffects) {
    headless::Game run;
    Node* const runner = startBareScene(run).add<Node>();
    runner->run(moveTo(1s, {60, 0}));
    audio().loopEffect("MixSound.mp3");
    audio().setMusicVolume(0);

    run.background();
    run.wait(5s);
    EXPECT_EQ(runner->position.x, 0);
    EXPECT_TRUE(run.audio().musicPaused());
    EXPECT_THAT(run.audio().soundingLoops(), testing::ElementsAre("MixSound.mp3"));

    run.foreground();
    // `foreground` runs one frame, worth 60 / 60 = 1; the 5 s away are not made up.
    EXPECT_FLOAT_EQ(runner->position.x, 1);
    EXPECT_FALSE(run.audio().musicPaused());
    // The music comes back at the volume set above, not at the 0.3 of the launch.
    EXPECT_EQ(run.audio().musicVolume(), 0);
}

TEST(BannerFit, AsksTenTimesASecondUntilTheBannerHasAHeightAndThenFitsOnce) {
    headless::Game run;
    const Layer& layer = startBareScene(run);
    int& questions = run.platform().bannerQuestions;

    questions = 0;
    run.wait(1s);
    EXPECT_EQ(questions, 10);
    EXPECT_EQ(layer.scale, Scale(1, 0.8f));

    run.platform().bannerAnswer = "96";
    run.wait(1s);
    // The eleventh question gets the height and is the last. The scale falls by 96 / 960 to 0.7,
    // so 1000 units of the layer cover 700.
    EXPECT_EQ(questions, 11);
    EXPECT_EQ(layer.toScreen()({0, 0}), (Point{0, 100}));
    EXPECT_FLOAT_EQ(layer.toScreen()({0, 1000}).y, 100 + 700);
}

TEST(BannerFit, GivesUpOnANegativeHeightAndLeavesAnUnsqueezedLayerAlone) {
    headless::Game run({.banner = -4});
    const Layer& layer = startBareScene(run);
    run.wait(1s);
    // An answer of -4 stretches the layer by 4 / 960. That happens three times, although the
    // second had room for ten questions.
    EXPECT_FLOAT_EQ(layer.scale.y, 0.8f + 3 * 4.0f / 960);

    Layer unsqueezed;
    GameApp::GetBannerHeight(&unsqueezed);
    EXPECT_EQ(unsqueezed.scale, Scale(1));
    EXPECT_EQ(unsqueezed.position, Point{});
}

}  // namespace
}  // namespace game
