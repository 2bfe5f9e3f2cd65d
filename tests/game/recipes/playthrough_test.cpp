// Each recipe from the launch to the done pop-up, by touch alone.

#include "game/app/globals.h"
#include "step_run.h"

namespace walkthrough {
namespace {

// The parameter is the recipe's number, which starts at 1.
class EveryRecipe : public testing::TestWithParam<int> {};

// Every touch comes in the first frame that must accept it.
TEST_P(EveryRecipe, IsCookedAndServedUnderABannerAndReportsEachStepInOrder) {
    const int recipe = GetParam();
    Spectator spectator;
    headless::Game game({.screen = {540, 960}, .banner = 48, .renderer = &spectator});
    // The player gets the banner's height as a share of the screen's, here 48 / 960 = 0.05.
    Player player(game, 48.0f / 960);
    for (const Step& step : fromLaunch(recipe)) {
        // Playing the step before must have ended in this one's scene; otherwise the touches that
        // follow would land in the wrong place, so the test stops here.
        ASSERT_EQ(game.scene().name, step.scene);
        player.play(step);
    }
    // The spectator knows only frames that were drawn, so the pop-up has to be drawn before it is
    // asked about.
    game.draw();
    EXPECT_TRUE(spectator.sees("donepopup.png"));
    EXPECT_EQ(game::RECEPIENO, recipe);

    const std::string report = "platform fribase_event ";
    std::vector<std::string> expected;
    // There is one report more than there are cooking steps: a recipe 1 of four steps gives
    // Level_1_1 up to Level_1_5.
    for (std::size_t number = 1; number <= cookingSteps(recipe).size() + 1; ++number) {
        expected.push_back(report + "Level_" + std::to_string(recipe) + '_' + std::to_string(number));
    }
    std::vector<std::string> reported = game.takeEvents();
    // Dropping the other events keeps the order of the rest, so the comparison below also checks
    // the sequence.
    std::erase_if(reported, [&](const std::string& event) { return !event.starts_with(report); });
    EXPECT_EQ(reported, expected);
}

TEST_P(EveryRecipe, IsTouchedOnlyOnTheScreenAndWhereThePictureShows) {
    constexpr engine::Box kScreen{{16, 16}, {752, 1008}};  // less half a fingertip
    Spectator spectator;
    headless::Game game({.renderer = &spectator});
    Player player(game);
    for (const Step& step : fromLaunch(GetParam())) {
        ASSERT_EQ(game.scene().name, step.scene);
        player.mark();
        player.waitUntil(kTransition);
        for (const Gesture& gesture : step.gestures) {
            SCOPED_TRACE(testing::Message() << step.scene << " at " << gesture.from.x << ", " << gesture.from.y);
            player.waitUntil(gesture.armed + 0.2s);  // what pops up has some size by then
            // Draws after the wait and before the touch, so that picturesAt judges the frame the
            // finger would meet.
            game.draw();
            EXPECT_TRUE(kScreen.contains(player.toScreen(gesture.from)));
            EXPECT_THAT(spectator.picturesAt(player.toScreen(gesture.from)), testing::Contains(gesture.picture));
            // A tap has no second point to check; each other kind must also end on the screen.
            EXPECT_TRUE(gesture.kind == Gesture::Kind::tap || kScreen.contains(player.toScreen(gesture.to.finger)));
            player.perform(gesture);
        }
        player.waitUntil(step.end);
    }
}

// testing::Range leaves out its end, hence the + 1 for the last recipe.
INSTANTIATE_TEST_SUITE_P(Playthrough, EveryRecipe, testing::Range(1, kRecipes + 1));

}  // namespace
}  // namespace walkthrough
