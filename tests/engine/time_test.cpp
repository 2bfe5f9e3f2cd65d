/*
 * Checks how the engine hands out time to actions on nodes, to a layer's timers and to tasks
 * posted from another thread. The tests move the clock with `pass`, in frames of a sixtieth of a
 * second, and then compare a log or a node's values. What falls due in the same frame runs in the
 * order of starting, scheduling or posting, and many expectations rest on that.
 */
#include <atomic>
#include <thread>

#include "bench.h"
#include "engine/actions.h"
#include "engine/sprite.h"

namespace engine {
namespace {

class Actions : public Bench {
protected:
    Action say(const std::string& word) {
        return call([this, word] { note(word); });
    }

    Sprite& node = *stage().add<Sprite>();
};

TEST_F(Actions, OfEqualLengthEndOnTheSameFrameInTheOrderOfStarting) {
    // Being hidden must not stop a node's actions.
    node.visible = false;
    node.run(sequence(wait(0.5s), wait(1.5s), wait(1s), say("steps"), jumpTo({1, 1}), say("instant")));
    // A round of 10 ms is shorter than a frame, so 300 of them end at 3 s only if the unused part
    // of a frame counts for the next round.
    node.run(sequence(repeat(300, wait(10ms)), say("repeat")));
    node.run(sequence(together(wait(1s), wait(3s), wait(2s)), say("together")));
    pass(3s - kFrame);
    EXPECT_EQ(takeLog(), "");
    pass(kFrame);
    EXPECT_EQ(takeLog(), "steps instant repeat together");
    pass(1s);
    EXPECT_EQ(takeLog(), "");
}

TEST_F(Actions, ReadTheirStartWhenTheyStartAndEndExactly) {
    node.run(sequence(wait(1s), together(moveTo(1s, {0.1f, 0.7f}), turnBy(1s, 30), fadeOut(1s), scaleTo(1s, 0.3f))));
    // Set after `run` but before the wait is over, so the move must start from here: halfway from
    // 100 to 0.1 is 50.05.
    node.position = {100, 200};
    node.angle = 10;
    pass(1.5s);
    EXPECT_THAT(node.position, IsNear(50.05f, 100.35f));
    EXPECT_EQ(node.opacity, 127);
    pass(0.5s);
    // Compared exactly, because the end must be the given value and not one shifted by rounding.
    EXPECT_EQ(node.position, (Point{0.1f, 0.7f}));
    EXPECT_EQ(node.angle, 40);
    EXPECT_EQ(node.opacity, 0);
    EXPECT_EQ(node.scale, Scale(0.3f));
}

TEST_F(Actions, BackEasingsOvershootByATenthAtTheirOwnEnds) {
    struct Case {
        Ease ease;
        float lowest;
        float highest;
    };
    for (const auto& [ease, lowest, highest] : {Case{Ease::linear, 0, 100}, Case{Ease::backIn, -10, 100},
                                                Case{Ease::backOut, 0, 110}, Case{Ease::backInOut, -10, 110}}) {
        node.position = {};
        node.run(moveTo(2s, {100, 0}, ease));
        // Sorted, so its two ends are the extremes. The start is put in by hand because the first
        // sample comes a frame later.
        std::set<float> places{0};
        for (int frame = 0; frame < 120; ++frame) {
            pass(kFrame);
            places.insert(node.position.x);
        }
        EXPECT_NEAR(*places.begin(), lowest, 0.1);
        EXPECT_NEAR(*places.rbegin(), highest, 0.1);
    }
}

TEST_F(Actions, TheLastWriteWins) {
    node.run(turnTo(2s, 100));
    node.run(turnTo(1s, -50));
    pass(1s);
    EXPECT_EQ(node.angle, -50);
    pass(1s);
    // Both turns write to the angle while they run. The earlier one keeps its own start and goal,
    // so it takes over again and ends on 100.
    EXPECT_EQ(node.angle, 100);
}

TEST_F(Actions, ForeverLosesNoTimeAndSurvivesARoundOfNoLength) {
    node.run(forever(turnBy(7ms, 7)));
    pass(1s);
    // 7 in 7 ms is 1 per millisecond. A frame of about 16.7 ms holds more than two rounds, and the
    // remainder must carry over.
    EXPECT_NEAR(node.angle, 1000, 0.01);
    node.run(forever(say("round")));
    pass(kFrame * 2);
    // A round of no length would otherwise repeat without end inside one frame; it runs once a
    // frame.
    EXPECT_EQ(takeLog(), "round round");
}

TEST_F(Actions, AClosureMayStopItsOwnActionAndStartAnother) {
    // Stops the actions from inside one of them. Nothing but "new" may follow: not "next" in the
    // same sequence, "beside" in the same `together`, "later" on the same node, or a second round.
    const Action startOver = call([this] {
        node.stopActions();
        node.run(say("new"));
    });
    node.run(forever(together(sequence(startOver, say("next")), say("beside"))));
    node.run(say("later"));
    pass(1s);
    EXPECT_EQ(takeLog(), "new");
}

TEST_F(Actions, WhatAClosureStartsKeepsTheSameTimeAnywhereInTheTree) {
    Node& starter = *stage().add<Node>();
    Node& after = *stage().add<Node>();
    starter.run(call([&] {
        for (Node* other : {static_cast<Node*>(&node), &starter, &after}) other->run(turnBy(1s, 60));
        for (int i = 0; i < 100; ++i) stage().add<Node>();  // moves the list that is being walked
    }));
    // 60 in a second is 1 a frame. What the closure starts in the first frame takes its first step
    // in the second, so 11 frames give 10.
    pass(kFrame * 11);
    EXPECT_THAT((std::array{node.angle, starter.angle, after.angle}), testing::Each(testing::FloatEq(10)));
}

TEST_F(Actions, OfSiblingsRunInTheOrderOfAddingHoweverTheyAreDrawn) {
    Node& behind = *stage().add<Node>();
    behind.setZ(-1);
    behind.run(forever(say("second")));
    node.run(forever(say("first")));
    pass(kFrame);
    // Drawing between the frames shows that the order by z does not leak into the order of
    // running.
    drawn();
    pass(kFrame);
    EXPECT_EQ(takeLog(), "first second first second");
}

TEST_F(Actions, FramesShowInTurnAndTheLastStays) {
    write("one", png(1, 1));
    write("two", png(2, 2));
    node.run(playFrames(0.5s, {"one", "two"}));
    pass(0.5s - kFrame);
    EXPECT_EQ(node.imageFile(), "one");
    pass(kFrame);
    EXPECT_EQ(node.imageFile(), "two");
    pass(2s);
    EXPECT_EQ(node.imageFile(), "two");
}

TEST_F(Actions, NeitherAStallNorTheBackgroundIsPlayedBack) {
    node.run(turnBy(1s, 60));
    engine.step(30s);
    engine.enterBackground();
    pass(5s);
    engine.enterForeground();
    // The step of 30 s counts as a single frame, 60 / 60 = 1, and the background adds nothing.
    EXPECT_FLOAT_EQ(node.angle, 1);
}

struct Alarms : Layer {
    void a() { rung += "a"; }
    void b() { rung += "b"; }
    void again() {
        rung += "+";
        schedule(&Alarms::again, 0s);
    }

    std::string rung;
};

class Timers : public Bench {
protected:
    Alarms& alarms = *stage().add<Alarms>();
};

TEST_F(Timers, FireOnceAndInTheOrderOfScheduling) {
    alarms.schedule(&Alarms::b, 1s);
    alarms.schedule(&Alarms::a, 1s);
    pass(1s - kFrame);
    EXPECT_EQ(alarms.rung, "");
    pass(kFrame);
    EXPECT_EQ(alarms.rung, "ba");
    pass(2s);
    EXPECT_EQ(alarms.rung, "ba");
}

TEST_F(Timers, CanBeRearmedOrCancelled) {
    alarms.schedule(&Alarms::a, 1s);
    alarms.schedule(&Alarms::b, 1s);
    pass(0.5s);
    // Replaces the alarm that was due at 1 s, so "a" rings once, at 1.5 s.
    alarms.schedule(&Alarms::a, 1s);
    alarms.unschedule(&Alarms::b);
    pass(1s - kFrame);
    EXPECT_EQ(alarms.rung, "");
    pass(kFrame);
    EXPECT_EQ(alarms.rung, "a");
}

TEST_F(Timers, WithNoDelayWaitForALaterFrame) {
    // The first frame only schedules. The next two ring once each, since an alarm set during a
    // frame waits for a later one.
    alarms.run(call([this] { alarms.schedule(&Alarms::again, 0s); }));
    pass(kFrame * 3);
    EXPECT_EQ(alarms.rung, "++");
}

using PostedTasks = Bench;

TEST_F(PostedTasks, RunOnceEachInOrderOnTheEnginesThread) {
    constexpr int kTasks = 2000;
    const auto engineThread = std::this_thread::get_id();
    // Needs no lock, since the tasks and the final check use it on the same thread.
    int done = 0;
    std::atomic<bool> allPosted = false;
    // Declared last, so its destructor joins the thread before the variables it refers to are
    // gone.
    const std::jthread poster([&] {
        for (int i = 0; i < kTasks; ++i) {
            runOnEngineThread([&, i] {
                EXPECT_EQ(std::this_thread::get_id(), engineThread);
                EXPECT_EQ(done++, i);
            });
        }
        allPosted = true;
    });
    while (!allPosted) pass(kFrame);
    // The last posts may have missed the loop's final frame. The flag is set after them, so one
    // more frame runs them.
    pass(kFrame);
    EXPECT_EQ(done, kTasks);
}

TEST_F(PostedTasks, MayPostAnotherForTheNextFrame) {
    runOnEngineThread([this] { runOnEngineThread([this] { note("second"); }); });
    pass(kFrame);
    EXPECT_EQ(takeLog(), "");
    pass(kFrame);
    EXPECT_EQ(takeLog(), "second");
}

}  // namespace
}  // namespace engine
