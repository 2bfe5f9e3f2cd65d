// What holds in every cooking step, checked against the walkthrough's tables.

#include <set>

#include "game/app/globals.h"
#include "step_run.h"

namespace engine {

// GoogleTest finds this through the namespace of Point, so it has to stay in engine. It makes
// failed comparisons of hint positions readable.
void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace engine

namespace walkthrough {
namespace {

using headless::Event;
using headless::kFrame;
using Kind = Gesture::Kind;
using testing::IsEmpty;

/// Touches a little too early, watches the hint come in the very frame, and touches again. The finger stays down.
void pickWhenArmed(StepRun& run, const Gesture& gesture, Duration armed, Point from, std::optional<Point> hint) {
    // A gesture that is armed from the start has no earlier frame to try, so only the checks below
    // apply to it. The ASSERTs here leave just this function, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    if (armed > Duration{}) {
        run.player.waitUntil(armed - kFrame * 3);
        ASSERT_FALSE(run.accepts(gesture, from)) << "too early";
        // One frame before the time there must be no hint, and at the time it must be there:
        // together these pin its arrival to a single frame.
        run.player.waitUntil(armed - kFrame);
        EXPECT_EQ(run.hint(), std::nullopt) << "too early";
        run.player.waitUntil(armed);
    }
    EXPECT_EQ(run.hint(), hint);
    ASSERT_TRUE(run.accepts(gesture, from));
    // A tap is over once it is accepted; only the other kinds carry something, and then the hint
    // must be gone.
    if (gesture.kind != Kind::tap) {
        EXPECT_EQ(run.hint(), std::nullopt) << "while carrying";
    }
}

/// Passes the target by a hair on all four sides, and ends far from it.
void skirt(Player& player, Target target) {
    // With a reach of 60 the finger passes 61 away from the target's centre, to the right, left,
    // above and below. A target without a reach has no edge to pass, so the finger goes straight
    // to kAloft.
    if (target.reach) {
        for (const Point side : {Point{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            player.move(target.finger + side * (*target.reach + 1));
        }
    }
    player.move(kAloft);
}

// The mark restarts the clock at the release, because the times of a miss, such as rearmed, count
// from there.
void release(Player& player) {
    player.lift();
    player.mark();
}

// Needs the clock to have been marked by the last gesture. The scene must still be there one frame
// before step.end and be gone at step.end.
void expectEndOnTime(StepRun& run) {
    run.player.waitUntil(run.step.end - kFrame);
    EXPECT_FALSE(run.hasEnded());
    run.player.waitUntil(run.step.end);
    EXPECT_TRUE(run.hasEnded());
}

/// A delay of 0 may take a frame.
std::string cueText(std::string_view file, Duration after) {
    // Expected and heard sounds both go through here and are compared as text, so a sound that
    // comes one frame late still equals a cue with no delay.
    return std::string(file) + " after " + std::to_string(after <= kFrame ? 0 : after.seconds());
}

// Tells the sounds that the tables list as cues from the others, so that the latter don't count as
// unexpected. The set covers the cues of all steps, so a cue that belongs to another step is still
// noticed. It is gathered on the first call and kept.
bool isEverCued(std::string_view file) {
    static const auto kFiles = [] {
        std::set<std::string_view> files;
        for (const StepId id : allSteps()) {
            for (const Gesture& gesture : id.step().gestures) {
                for (const Cue& cue : gesture.cues) files.insert(cue.file);
            }
        }
        return files;
    }();
    return kFiles.contains(file);
}

class EveryStep : public testing::TestWithParam<StepId> {
protected:
    // Has to stay the first member, since the references below are bound to parts of it.
    StepRun run{GetParam()};
    const Step& step = run.step;
    Player& player = run.player;
    headless::Game& game = run.game;
};

TEST_P(EveryStep, RefusesEachGestureUntilItsHintShowsAndEndsOnTime) {
    for (const Gesture& gesture : step.gestures) {
        SCOPED_TRACE(run.describe(gesture));
        // The hint is expected exactly as the table has it, so a gesture with none in the table
        // must show none. The finger is still down afterwards, and complete takes the gesture on
        // from there.
        ASSERT_NO_FATAL_FAILURE(pickWhenArmed(run, gesture, gesture.armed, gesture.from, gesture.hint));
        player.complete(gesture);
    }
    expectEndOnTime(run);
}

TEST_P(EveryStep, GivesBackWhatIsReleasedOffTargetWithItsHint) {
    for (const Gesture& gesture : step.gestures) {
        SCOPED_TRACE(run.describe(gesture));
        player.waitUntil(gesture.armed);
        ASSERT_TRUE(run.accepts(gesture, gesture.from));
        // A tap cannot be released off target, so it is simply completed.
        if (gesture.kind != Kind::tap) {
            skirt(player, gesture.to);
            release(player);
            const Miss& miss = gesture.miss;
            // After a miss the thing may lie elsewhere and have another hint. Where the table
            // gives neither, the gesture's own start and hint hold again.
            ASSERT_NO_FATAL_FAILURE(pickWhenArmed(run, gesture, miss.rearmed, miss.from.value_or(gesture.from),
                                                  miss.hint ? miss.hint : gesture.hint));
        }
        player.complete(gesture);
    }
    expectEndOnTime(run);
}

TEST_P(EveryStep, CanBeFinishedAfterBackAndNoInTheMiddleOfEachDrag) {
    constexpr Point kNo{670, 100};
    for (const Gesture& gesture : step.gestures) {
        SCOPED_TRACE(run.describe(gesture));
        player.waitUntil(gesture.armed);
        player.press(gesture.from);
        if (gesture.kind != Kind::tap) {
            // A stir is interrupted over the bowl, where its sound is running, so that the pop-up
            // has a loop to silence. The other drags are interrupted away from their target.
            player.move(gesture.kind == Kind::stir ? gesture.to.finger : kAloft);
            game.back();
            ASSERT_EQ(game.scene().name, "Ad_Popup");
            EXPECT_THAT(game.audio().soundingLoops(), IsEmpty());
            game.wait(2s);
            player.press(kNo);
            // The time until the gesture can be picked up again counts from the return to the
            // scene, not from the back key.
            player.mark();
            ASSERT_EQ(game.scene().name, step.scene);
            EXPECT_THAT(game.audio().pausedLoops(), IsEmpty());
            // The other loops go on after No, but the drag has ended, so the mixing sound must not
            // come back with them.
            EXPECT_THAT(game.audio().soundingLoops(), testing::Not(testing::Contains("MixSound.mp3")));
            player.waitUntil(gesture.miss.rearmed);
            // An interrupted drag is treated like a miss: the same delay and the same place to
            // pick it up from.
            ASSERT_TRUE(run.accepts(gesture, gesture.miss.from.value_or(gesture.from)));
        }
        player.complete(gesture);
    }
    player.waitUntil(step.end);
    EXPECT_TRUE(run.hasEnded());
}

TEST_P(EveryStep, FollowsEachGestureWithItsSoundsAndLeavesNoLoopRunning) {
    constexpr Duration kPatience = 4s;  // longer than any cue takes
    for (const Gesture& gesture : step.gestures) {
        player.perform(gesture);
        // The cues' delays count from the end of the touch, so the time is taken before any
        // waiting.
        const Duration done = game.now();
        std::vector<std::string> expected;
        for (const Cue& cue : gesture.cues) expected.push_back(cueText(cue.file, cue.after));

        if (&gesture != &step.gestures.back()) {
            player.waitUntil(kPatience);
        } else {
            // The last gesture also brings the praise, which comes with the confetti. This needs
            // the step's confetti time to be set.
            expected.push_back(cueText(praise({}).file, *step.confetti));
            player.waitUntil(step.end - kFrame);
            const bool stoveStaysOn = step.scene == "HarabharaKababView1";
            // Only this one scene may keep a loop up to its last frame. The vector holds the
            // stove's sound once for it and is empty for the others; after the change of scene
            // nothing may sound in either case.
            EXPECT_EQ(game.audio().soundingLoops(), std::vector<std::string>(stoveStaysOn ? 1 : 0, "StoveSound.mp3"));
            player.waitUntil(step.end);
            EXPECT_THAT(game.audio().soundingLoops(), IsEmpty());
        }

        std::vector<std::string> heard;
        for (const Event& event : game.events()) {
            // events() still holds what the earlier gestures caused, so anything from before this
            // touch is left out.
            if (event.time >= done && event.startsSound() && isEverCued(event.text)) {
                heard.push_back(cueText(event.text, event.time - done));
            }
        }
        // Cues may fall in the same frame, so their order is left open; each one's time is already
        // part of its text.
        EXPECT_THAT(heard, testing::UnorderedElementsAreArray(expected)) << run.describe(gesture);
    }
}

TEST_P(EveryStep, PlaysNothingButThePowderWithTheSoundOff) {
    game::MUSIC = 0;
    game.takeEvents();
    player.play(step);
    ASSERT_TRUE(run.hasEnded());

    std::vector<std::string> expected;
    for (const Gesture& gesture : step.gestures) {
        // Adds the sound once for each powder cue of the gesture, so two such cues expect it
        // twice, even with the sound off.
        expected.insert(expected.end(), std::ranges::count(gesture.cues, kPowder.file, &Cue::file), "pwdersound.mp3");
    }
    std::vector<std::string> heard;
    for (const Event& event : game.events()) {
        if (event.startsSound()) heard.push_back(event.text);
    }
    EXPECT_EQ(heard, expected);
}

TEST_P(EveryStep, HasATopBarAndABackKeyThatRoutesOnlyInTheLastTwoRecipes) {
    const auto [recipe, number] = GetParam();
    // The step was started directly and not from the selection, so the recipe's number is set
    // here.
    game::isLevelNo = recipe;
    player.press({170, 1000});
    EXPECT_THAT(game.takeEvents(), testing::Contains("platform fribase_event More_Level_" + std::to_string(recipe) +
                                                     '_' + std::to_string(number)));

    // The bar's own button opens the pop-up and must leave isLevelNo alone for each recipe; the
    // back key after it only closes the pop-up again.
    player.press({70, 1000});
    EXPECT_EQ(game.scene().name, "Ad_Popup");
    game.back();
    EXPECT_EQ(game::isLevelNo, recipe);

    // Now the back key opens the pop-up from the step itself. For recipes 3 and 4 this sets
    // isLevelNo to 5, while 1 and 2 keep their number.
    game.back();
    EXPECT_EQ(game.scene().name, "Ad_Popup");
    EXPECT_EQ(game::isLevelNo, recipe >= 3 ? 5 : recipe);
}

INSTANTIATE_TEST_SUITE_P(Cooking, EveryStep, testing::ValuesIn(allSteps()), testing::PrintToStringParamName());

class StirringStep : public EveryStep {
protected:
    // The mixing loop runs while the stir is being counted, so its sound shows from outside
    // whether the game still takes moves.
    bool isStirring() const { return std::ranges::count(game.audio().soundingLoops(), "MixSound.mp3") == 1; }
};

// The count adds up over two drags: 40 moves, 40 more after leaving the bowl and coming back, then
// 43 after a release, which makes 123. The single move at the end is the 124th and stops the
// sound.
TEST_P(StirringStep, CountsOnlyMovesOverTheBowlAcrossDragsAndEndsOnThe124th) {
    for (const Gesture& gesture : step.gestures) {
        if (gesture.kind != Kind::stir) {
            player.perform(gesture);
            continue;
        }
        SCOPED_TRACE(run.describe(gesture));
        player.waitUntil(gesture.armed);
        player.press(gesture.from);
        player.stir(gesture.to, 40);
        // These moves are outside the bowl. If they counted, the sound would stop before the 43
        // moves of the second drag were done.
        skirt(player, gesture.to);
        EXPECT_FALSE(isStirring()) << "outside the bowl";
        player.stir(gesture.to, 40);
        release(player);
        EXPECT_FALSE(isStirring()) << "after the release";

        player.waitUntil(gesture.miss.rearmed);
        player.press(gesture.from);
        player.stir(gesture.to, 43);
        game.wait(1s);  // holding still counts nothing
        ASSERT_TRUE(isStirring());
        player.stir(gesture.to, 1);
        ASSERT_FALSE(isStirring());
        // The stir is finished by a move and not by a release, so the clock is marked here for the
        // gesture or the ending that follows.
        player.mark();
    }
    expectEndOnTime(run);
}

// Not every step has a stir, and one without would run the test above without checking any count,
// so those are left out.
std::vector<StepId> stirringSteps() {
    std::vector<StepId> ids = allSteps();
    std::erase_if(ids,
                  [](StepId id) { return std::ranges::count(id.step().gestures, Kind::stir, &Gesture::kind) == 0; });
    return ids;
}

INSTANTIATE_TEST_SUITE_P(Cooking, StirringStep, testing::ValuesIn(stirringSteps()), testing::PrintToStringParamName());

}  // namespace
}  // namespace walkthrough
