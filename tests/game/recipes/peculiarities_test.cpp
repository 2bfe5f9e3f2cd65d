// Where twin steps differ on purpose.

#include <algorithm>

#include "../on_screen.h"
#include "game/app/globals.h"
#include "step_run.h"
#include "tools/walkthrough/recipes/kitchen.h"

namespace walkthrough {
namespace {

using Places = std::vector<int>;

/// Plays on from `next` up to the first gesture that is `wanted`, until it is armed.
template <class Wanted>
const Gesture& playUpTo(StepRun& run, Gestures::const_iterator& next, Wanted wanted) {
    while (!wanted(*next)) run.player.perform(*next++);
    // The wanted gesture is armed but not performed, so the caller may change it first, and `next`
    // already points past it. A wanted gesture must still lie ahead, since the search goes by
    // `wanted` alone.
    run.player.waitUntil(next->armed);
    return *next++;
}

/// Of the plate on the right, counted from 1.
Places filledPlaces() {
    Places places;
    for (const engine::Sprite* plate : game::spritesShowing("r1_plate.png")) {
        // Skips the plate on the left half of the screen, which shows the same picture.
        if (plate->position.x < 384) continue;
        // A place is a child of the plate, counted in the order of the children. Empty places are
        // there too, with an opacity of 0, so the opacity tells them apart.
        for (int place = 1; place <= std::ssize(plate->children()); ++place) {
            if (plate->children()[place - 1]->opacity > 0) places.push_back(place);
        }
    }
    return places;
}

TEST(Plates, ThePlayerChoosesThePlaceAndAFilledOneTakesNoMore) {
    const struct {
        StepId id;
        Point finger;  ///< in reach of that place alone
        int place;
    } kCases[]{{{2, 3}, {694, 100}, 3}, {{2, 4}, {760, 40}, 3}, {{3, 2}, {765, 120}, 7}, {{3, 3}, {460, 100}, 4}};

    // A drag whose goal has no `reach` is one where the player picks the place.
    const auto choosesAPlace = [](const Gesture& each) { return each.kind == Gesture::Kind::drag && !each.to.reach; };
    for (const auto& [id, finger, place] : kCases) {
        SCOPED_TRACE(id);
        StepRun run(id);
        auto next = run.step.gestures.begin();
        for (int ball = 1; ball <= 2; ++ball) {
            // A copy, so that the goal can be changed without touching the step's script. Both
            // balls go to the same finger position, and the second must not fill another place.
            Gesture placing = playUpTo(run, next, choosesAPlace);
            placing.to.finger = finger;
            run.player.perform(placing);
            EXPECT_EQ(filledPlaces(), Places{place});
        }
        // The second ball was refused and is still held, so a mere move is enough to put it down
        // in place 1.
        run.player.move({600, 230});  // over several, of which the first is filled
        EXPECT_EQ(filledPlaces(), (Places{1, place}));
    }
}

// The first two balls show the same particle. In steps {1, 2} and {4, 2} the third one already
// shows another, 5 after 6 and 9 after 8, while in {2, 3} it stays at 3.
TEST(Shaping, TheThirdBallIsPraisedAsTheSecondStageWhereThatBeginsAtOnce) {
    const struct {
        StepId id;
        std::array<int, 3> particles;
    } kCases[]{{{1, 2}, {6, 6, 5}}, {{2, 3}, {3, 3, 3}}, {{4, 2}, {8, 8, 9}}};

    const auto carriesABall = [](const Gesture& each) { return each.picture.ends_with("boardball_2.png"); };
    for (const auto& [id, particles] : kCases) {
        StepRun run(id);
        auto next = run.step.gestures.begin();
        for (const int particle : particles) {
            run.player.perform(playUpTo(run, next, carriesABall));
            run.player.waitUntil(0.3s);
            run.game.draw();
            EXPECT_TRUE(run.spectator.sees("r1_ballParticle" + std::to_string(particle) + ".plist")) << id;
        }
    }
}

TEST(LollipopEndings, TheFanfareFollowsTheSilenceInTheFirstStepAndIsCutOffInTheLast) {
    const std::string fanfare = "effect ParticleSound2.mp3";
    const std::string silence = "stop water.mp3";
    // The same two events are expected in opposite order, so the filtered list is compared as a
    // whole.
    for (const auto& [number, order] : {std::pair{1, std::vector{silence, fanfare}}, {4, {fanfare, silence}}}) {
        StepRun run({4, number});
        run.performAll();
        // Stops one frame short of the end, so that the single step below is the one that ends it.
        run.player.waitUntil(run.step.end - headless::kFrame);
        engine::audio().loopEffect("water.mp3");  // shows when all effects are stopped
        // Clears what was recorded so far, including the start of the loop, and leaves only the
        // events of the last frame.
        run.game.takeEvents();
        run.game.step();

        std::vector<std::string> events = run.game.takeEvents();
        std::erase_if(events, [&](const std::string& event) { return event != fanfare && event != silence; });
        EXPECT_EQ(events, order) << "step " << number;
    }
}

TEST(ManchurianBatter, TheFlourSpoonArrivesStraightAndSpringsOnlyOnItsWayBack) {
    StepRun run({3, 1});
    const engine::Sprite& spoon = game::spriteShowing(kSpoon);
    // Records the spoon's x once a frame between two times, both counted from the player's last
    // mark.
    const auto travel = [&](Duration from, Duration to) {
        std::vector<float> xs;
        for (run.player.waitUntil(from); run.player.sinceMark() <= to;
             run.player.waitUntil(run.player.sinceMark() + headless::kFrame)) {
            xs.push_back(spoon.position.x);
        }
        return xs;
    };
    auto next = run.step.gestures.begin();
    for (int card = 0; card < 2; ++card) run.player.perform(*next++);

    const std::vector<float> arrival = travel(3s, 3.6s);
    const float home = arrival.back();
    std::vector<float> steps;
    // Frames in which the spoon stands still are left out, so the waiting before and after the
    // trip does not count.
    for (std::size_t frame = 1; frame < arrival.size(); ++frame) {
        if (arrival[frame] != arrival[frame - 1]) steps.push_back(arrival[frame] - arrival[frame - 1]);
    }
    // 30 moving frames at 60 a second. As an assertion it also makes sure that the list is not
    // empty before its extremes are read.
    ASSERT_EQ(steps.size(), 30u) << "half a second";
    // The spoon travels towards smaller x, so the steps are negative. The greatest of them being
    // below 0 means that it did not turn back, and the two extremes being equal means an even
    // speed.
    const auto [shortest, longest] = std::minmax_element(steps.begin(), steps.end());
    EXPECT_LT(*longest, 0) << "it drew back";
    EXPECT_NEAR(*shortest, *longest, 0.01f) << "it does not go at one speed";

    while (next->picture != kSpoon) run.player.perform(*next++);
    run.player.perform(*next);  // the first flour
    const std::vector<float> comeback = travel(4s, 4.6s);
    // The spring shows as a place beyond home, at a smaller x, before the spoon settles on home
    // itself.
    EXPECT_LT(*std::min_element(comeback.begin(), comeback.end()), home);
    EXPECT_FLOAT_EQ(comeback.back(), home);
}

TEST(LastSteps, NoteTheRecipeAtTheLastTapOrOnlyAsTheyLeave) {
    const struct {
        StepId id;
        int afterTheTap;
    } kCases[]{{{1, 4}, 0}, {{2, 4}, 2}, {{3, 5}, 0}, {{4, 4}, 4}};

    for (const auto& [id, afterTheTap] : kCases) {
        StepRun run(id);
        // A global that an earlier case has set, so it is cleared before the step is played.
        game::RECEPIENO = 0;
        run.performAll();
        // In recipes 2 and 4 the number is there as soon as the gestures are done. In 1 and 3 it
        // is still 0 and appears only by the end of the step.
        EXPECT_EQ(game::RECEPIENO, afterTheTap) << id;
        run.player.waitUntil(run.step.end);
        EXPECT_EQ(game::RECEPIENO, id.recipe) << id;
    }
}

}  // namespace
}  // namespace walkthrough
