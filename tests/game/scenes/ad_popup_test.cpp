/*
 * Checks the ways out of the leave pop-up, judged by the platform calls, sounds and scene changes
 * that each button causes. The fixture leaves a paused loop in the scene beneath and opens the
 * pop-up over it. Each test then shows whether that loop is stopped or goes on. The events of the
 * opening are taken in the constructor, so the tests see only what their own touches bring.
 */
#include "game/scenes/ad_popup.h"

#include <gmock/gmock.h>

#include "../on_screen.h"
#include "game/scenes/hello_world.h"

namespace game {
namespace {

using testing::ElementsAre;

/// Over a scene whose stove is on.
class LeavePopup : public testing::Test {
protected:
    LeavePopup() {
        run.startAt(HelloWorld::createScene());
        // Leaves a loop that is already paused when the pop-up comes, so that No has something to
        // resume and Yes something to stop.
        audio().loopEffect("MixSound.mp3");
        audio().pauseEffects();
        run.takeEvents();
        scenes().push(Ad_Popup::createScene());
        run.step();
        // Opening swaps the banner for the box advertisement; each way out must undo both.
        EXPECT_THAT(run.takeEvents(),
                    ElementsAre("platform hide_Banner", "platform Show_Box_portrait_Top", "scene Ad_Popup"));
    }

    headless::Game run{{.banner = 90}};
};

TEST_F(LeavePopup, YesDiscardsTheSceneBeneathWithItsSounds) {
    tap(run, "blur_yes.png");
    EXPECT_THAT(run.takeEvents(), ElementsAre("stop MixSound.mp3", "effect Click4.mp3", "platform Show_Banner_Top",
                                              "platform Hide_Box", "scene LevelScreen"));
    run.wait(1s);
    // Both the pop-up and the scene beneath must be gone, with only LevelScreen left on the stack.
    EXPECT_EQ(scenes().count(), 1u);
}

TEST_F(LeavePopup, NoReturnsToTheSceneBeneathAndItsSounds) {
    tap(run, "blur_no.png");
    EXPECT_THAT(run.takeEvents(),
                ElementsAre("platform Show_Banner_Top", "platform Hide_Box", "effect Click4.mp3", "scene HelloWorld"));
    EXPECT_THAT(run.audio().soundingLoops(), ElementsAre("MixSound.mp3"));
}

TEST_F(LeavePopup, MoreGamesLeavesItOpenAndTheBackKeyIsASilentNo) {
    tap(run, "AdP_blur_moreG.png");
    run.back();
    // There is a single click, from the More Games button. The back key brings the same platform
    // calls as No but no click of its own.
    EXPECT_THAT(run.takeEvents(),
                ElementsAre("effect Click4.mp3", "platform fribase_event More_AdPopup", "platform Show_More_Games",
                            "platform Show_Banner_Top", "platform Hide_Box", "scene HelloWorld"));
    EXPECT_THAT(run.audio().soundingLoops(), ElementsAre("MixSound.mp3"));
}

}  // namespace
}  // namespace game
