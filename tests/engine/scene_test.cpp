/*
 * Drives the engine frame by frame and checks how scenes change and who receives input. The scenes
 * built here report touches, keys and their own destruction as "name.event", so one log string
 * shows both what happened and in which order. Requests to replace, push or pop wait until the
 * running frame is over, which is why some tests add a kFrame before they measure a transition.
 */
#include "bench.h"
#include "engine/actions.h"
#include "engine/sprite.h"

namespace engine {
namespace {

/// Reports its input and its death.
struct Witness : Layer {
    explicit Witness(std::function<void(const std::string&)> report) : tell(std::move(report)) {}
    ~Witness() override { tell("gone"); }

    void touchBegan(Point) override { tell("down"); }
    void touchMoved(Point point) override { tell("move" + std::to_string(static_cast<int>(point.x))); }
    void touchEnded() override { tell("up"); }
    void keyReleased(Key) override {
        tell("key");
        if (onKey) onKey();
    }

    std::function<void(const std::string&)> tell;
    std::function<void()> onKey;
};

/// Starts with the scene "a" running.
class Scenes : public Bench {
protected:
    Scenes() {
        // Takes effect only after the frame below, so "a" enters a test with a `tag` of 0.
        scenes().replace(scene("a"));
        pass(kFrame);
    }

    /// Its picture is named after it, and its layer's `tag` counts the frames it has run.
    Scene scene(const char* name) {
        // The closure keeps the bare pointer, so `name` must outlive the layer, as the string
        // literals passed here do.
        auto layer = std::make_unique<Witness>([this, name](const std::string& event) { note(name + ("." + event)); });
        write(name, png(400, 600));
        layer->add<Sprite>(name)->position = {200, 300};
        // The reference to `tag` stays good because moving the unique_ptr into the scene leaves
        // the layer itself where it is.
        layer->run(forever(call([&frames = layer->tag] { ++frames; })));
        return {name, std::move(layer)};
    }

    std::string logOf(Duration time) {
        pass(time);
        return takeLog();
    }

    Input& input = engine.input();
};

// The change is asked for in the middle of a frame, yet the rest of the sequence still runs before
// "a" is destroyed. "b" comes too late to run in that frame, so its count is 0.
TEST_F(Scenes, ChangeBetweenFrames) {
    stage().run(sequence(call([this] { scenes().replace(scene("b")); }), call([this] { note("after"); })));
    EXPECT_EQ(logOf(kFrame), "after a.gone");
    EXPECT_EQ(scenes().running()->name, "b");
    EXPECT_EQ(stage().tag, 0);
}

TEST_F(Scenes, FreezeWhileCoveredAndTheLastIsNeverPopped) {
    const Layer& a = stage();
    scenes().push(scene("b"));
    pass(1s);
    // One frame still ran before the push took effect; the rest of the second left "a" frozen.
    EXPECT_EQ(a.tag, 1);
    scenes().pop();
    // Only "a" would be left to pop, so this has no effect. "b" goes after the first of the two
    // frames, and "a" runs in the second.
    scenes().pop();
    EXPECT_EQ(logOf(kFrame * 2), "b.gone");
    EXPECT_EQ(a.tag, 2);
}

TEST_F(Scenes, ReplacingAllDiscardsTheCoveredOnes) {
    scenes().push(scene("b"));
    scenes().replaceAll(scene("c"), Transition::fade(1s));
    EXPECT_EQ(logOf(2s), "a.gone b.gone");
    EXPECT_EQ(scenes().count(), 1);
}

TEST_F(Scenes, BothRunDuringASlideAndTheOldOnesPicturesAreThenClosed) {
    const Layer& a = stage();
    scenes().replace(scene("b"), Transition::slideIn(1s));
    // "a" runs alone in the first frame, then both run for 30 frames: 31 against 30.
    pass(kFrame + 0.5s);
    EXPECT_EQ(a.tag, 31);
    EXPECT_EQ(stage().tag, 30);
    const auto quads = drawn();
    EXPECT_LT(centreOf(quads.at(0)).x, 200);
    // The two stay one picture's width apart, so they slide as one strip.
    EXPECT_THAT(centreOf(quads.at(1)) - centreOf(quads.at(0)), IsNear(400, 0));
    EXPECT_EQ(logOf(0.5s), "a.gone");
    EXPECT_THAT(screen.openImages, testing::ElementsAre("b"));
}

TEST_F(Scenes, AFadeSwapsThemUnderBlack) {
    scenes().replace(scene("b"), Transition::fade(1s));
    pass(kFrame + 0.25s);
    EXPECT_EQ(drawn().at(0).image->file, "a");
    // Halfway to full black: 255 / 2, cut down to 127.
    EXPECT_EQ(drawn().at(1).colour.opacity, 127);
    pass(0.25s);
    EXPECT_EQ(drawn().at(0).image->file, "b");
    EXPECT_EQ(drawn().at(1).colour.opacity, 255);
}

TEST_F(Scenes, AReplaceEndsTheTransitionUnderWay) {
    scenes().replace(scene("b"), Transition::fade(1s));
    pass(0.25s);
    scenes().replace(scene("c"), Transition::fade(1s));
    // The new request ends the first fade early, so "a" goes at once and "b" becomes the scene
    // that fades out.
    EXPECT_EQ(logOf(kFrame), "a.gone");
    EXPECT_EQ(logOf(1s), "b.gone");
}

using SceneInput = Scenes;

TEST_F(SceneInput, IsDroppedWhileAChangeIsPendingOrUnderWay) {
    dynamic_cast<Witness&>(stage()).onKey = [this] { scenes().replace(scene("b"), Transition::fade(1s)); };
    input.releaseKey(Key::back);
    // The key before it asks for the change, so this one is dropped although both were queued for
    // the same frame.
    input.releaseKey(Key::back);
    EXPECT_EQ(logOf(0.5s), "a.key");
    input.releaseKey(Key::back);
    input.touchDown({});
    EXPECT_EQ(logOf(1s), "a.gone");
    input.touchMove({5, 0});  // of a touch that nobody saw begin
    input.touchUp();
    input.touchDown({});
    EXPECT_EQ(logOf(kFrame), "b.down");
}

TEST_F(SceneInput, IsOneFingerThatMovesAtMostOnceAFrame) {
    input.touchDown({1, 0});
    input.touchDown({9, 9});
    input.touchMove({2, 0});
    input.touchMove({3, 0});
    EXPECT_EQ(logOf(kFrame), "a.down a.move3");
    input.touchMove({3, 0});
    EXPECT_EQ(logOf(kFrame), "");
    input.touchMove({4, 0});
    input.releaseKey(Key::back);
    // Moves merge only while nothing lies between them. The key does, and a frame delivers one
    // move, so this one waits for the next frame and the lift waits behind it.
    input.touchMove({5, 0});
    input.touchUp();
    EXPECT_EQ(logOf(kFrame), "a.move4 a.key");
    EXPECT_EQ(logOf(kFrame), "a.move5 a.up");
}

TEST_F(SceneInput, ATouchGetsExactlyOneEndHoweverItIsInterrupted) {
    // The cases share one engine and must keep their order: the push leaves "b" on top for the
    // pop, which brings back "a" for the replace.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[this] { engine.enterBackground(); }, "a.down a.up"},
        {[this] { scenes().push(scene("b")); }, "a.down a.up"},
        {[] { scenes().pop(); }, "b.down b.up b.gone"},
        {[this] { scenes().replace(scene("c")); }, "a.down a.up a.gone"},
    };
    for (const auto& [interrupt, expected] : cases) {
        input.touchDown({});
        pass(kFrame);
        interrupt();
        EXPECT_EQ(logOf(kFrame), expected);
        engine.enterForeground();
        // The touch has already had its end, so the rest of it must reach nobody.
        input.touchMove({5, 0});
        input.touchUp();
        EXPECT_EQ(logOf(kFrame), "") << expected;
    }
}

}  // namespace
}  // namespace engine
