/*
 * Checks the title scene's buttons by their sounds, platform calls and changes of scene. Each test
 * starts once the scene has had 1.5 s to come in and those events have been dropped, so the lists
 * hold only what the touches cause. Since they are exact lists, an extra click or a second change
 * of scene fails them.
 */
#include "game/scenes/hello_world.h"

#include <gmock/gmock.h>

#include "../on_screen.h"

namespace game {
namespace {

using testing::ElementsAre;

/// With and without a banner, which moves every button.
class Title : public testing::TestWithParam<int> {
protected:
    Title() { enter(); }

    // Can be called again within a test to build the scene afresh in the same game, which shows
    // what outlives a scene.
    void enter() {
        run.startAt(HelloWorld::createScene());
        run.wait(1.5s);
        run.takeEvents();
    }

    headless::Game run{{.banner = GetParam()}};
};

TEST_P(Title, PlayIsTakenOnceAndLeadsToTheSelection) {
    tap(run, "mainscreen_play.png");
    run.wait(0.2s);
    // This second tap falls within the 0.5 s before the scene changes and must bring neither a
    // click nor another change.
    tap(run, "mainscreen_play.png");
    run.wait(1s);
    EXPECT_THAT(takeTimeline(run), ElementsAre("0.000 effect Click4.mp3", "0.500 scene LevelScreen"));
}

TEST_P(Title, SoundOffOutlastsTheSceneAndSoundOnRestoresBothVolumesInFull) {
    tap(run, "mainscreen_sound.png");
    EXPECT_THAT(run.takeEvents(), ElementsAre("effect Click4.mp3"));
    // A new title scene must not turn the volumes up again.
    enter();
    EXPECT_EQ(run.audio().musicVolume(), 0);
    EXPECT_EQ(run.audio().effectsVolume(), 0);

    tap(run, "mainscreen_mute.png");
    // Switching the sound off still clicks, but switching it on is silent.
    EXPECT_THAT(run.takeEvents(), ElementsAre());
    // The music's full volume is 0.3 and that of the effects is 1, so the two have to be restored
    // separately.
    EXPECT_EQ(run.audio().musicVolume(), 0.3f);
    EXPECT_EQ(run.audio().effectsVolume(), 1);
    EXPECT_TRUE(isSeen(spriteShowing("mainscreen_sound.png")));
}

TEST_P(Title, MoreGamesReportsItselfAndTheBackKeyQuits) {
    tap(run, "mainscreen_moregames.png");
    run.back();
    EXPECT_THAT(run.takeEvents(), ElementsAre("effect Click4.mp3", "platform fribase_event More_MainScreen",
                                              "platform Show_More_Games", "quit"));
}

INSTANTIATE_TEST_SUITE_P(Banner, Title, testing::Values(0, 90));

}  // namespace
}  // namespace game
