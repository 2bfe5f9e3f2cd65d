/*
 * Checks that a skeleton read from JSON places its parts, plays its animations and rejects broken
 * files. The two texts below describe a shoulder, a wrist hanging from it and a part on each.
 * Tests load them as they are or with a piece exchanged by `edited`, so a change to their wording
 * or numbers can upset both the edits and the expected places.
 */
#include "engine/skeleton.h"

#include "bench.h"

namespace engine {
namespace {

// A region is left, top, width and height in pixels of the page, which `load` makes 40 by 40.
const std::string kAtlas = R"({"page": "page.png", "regions": {"hand": [10, 0, 10, 20], "body": [0, 20, 40, 20]}})";
// At rest the hand's centre is the sum down the bones: (100, 100) + (0, 50) + (0, 10) = (100,
// 160).
const std::string kArm = R"({
    "bones": [{"name": "shoulder", "position": [100, 100]}, {"name": "wrist", "parent": "shoulder", "position": [0, 50]}],
    "parts": [{"bone": "wrist", "region": "hand", "position": [0, 10]}, {"bone": "shoulder", "region": "body"}],
    "animations": {
        "reach": {"length": 2, "timelines": [{"bone": "shoulder", "property": "move", "keys": [
            {"time": 0.5, "value": [0, 0], "curve": "linear"}, {"time": 1.5, "value": [64, 0]}]}]},
        "swing": {"length": 1, "timelines": [
            {"bone": "shoulder", "property": "turn", "keys": [{"time": 0, "value": 90}]},
            {"bone": "shoulder", "property": "scale", "keys": [{"time": 0, "value": [1, 2]}]},
            {"bone": "shoulder", "property": "opacity", "keys": [{"time": 0, "value": 0.2}]}]}}})";

class Skeletons : public Bench {
protected:
    Skeleton& load(const std::string& json = kArm, const std::string& atlas = kAtlas) {
        write("page.png", png(40, 40));
        write("arm.json", json);
        write("arm.atlas", atlas);
        return *stage().add<Skeleton>("arm.json", "arm.atlas");
    }

    Point handAfter(Duration time) {
        pass(time);
        // The hand is the first of the parts, so it is the first quad drawn.
        return centreOf(drawn().at(0));
    }
};

TEST_F(Skeletons, DrawTheirPartsInOrderFromTheAtlas) {
    load().position = {5, 0};
    const auto quads = drawn();
    ASSERT_EQ(quads.size(), 2);
    EXPECT_THAT(quads[0].corners[0], IsNear(100, 150));
    EXPECT_THAT(quads[0].corners[2], IsNear(110, 170));
    // The edges as fractions of the page: left 10 / 40, top 0, right (10 + 10) / 40, bottom 20 /
    // 40.
    EXPECT_THAT(quads[0].region, testing::FieldsAre(0.25f, 0, 0.5f, 0.5f));
    EXPECT_THAT(centreOf(quads[1]), IsNear(105, 100));
}

TEST_F(Skeletons, HandPosesDownTheBonesAndForgetThemWithTheAnimation) {
    Skeleton& arm = load();
    arm.play("swing");
    // The hand is 50 + 10 = 60 from the shoulder. The scale makes that 120 and the turn lays it
    // along x, giving 100 + 120. The shoulder's opacity reaches the hand too: 0.2 * 255 = 51.
    EXPECT_THAT(handAfter(kFrame), IsNear(220, 100));
    EXPECT_EQ(drawn().at(0).colour.opacity, 51);
    arm.play("reach");
    // "reach" has no keys for turn, scale or opacity, so what "swing" set must fall back to rest.
    EXPECT_THAT(handAfter(kFrame), IsNear(100, 160));
    EXPECT_EQ(drawn().at(0).colour.opacity, 255);
}

TEST_F(Skeletons, FollowEachKindOfCurve) {
    // At 0.75 s a quarter of the way between the keys is done. Linear gives 64 / 4 = 16; smooth
    // gives 3 * 0.0625 - 2 * 0.015625 = 0.15625, and 64 times that is 10.
    for (const auto& [curve, x] : {std::pair{"linear", 116}, {"smooth", 110}}) {
        Skeleton& arm = load(edited(kArm, "linear", curve));
        arm.play("reach");
        EXPECT_THAT(handAfter(0.75s), IsNear(x, 160)) << curve;
        // The next round adds another skeleton to the same stage, and this one would still be
        // drawn first.
        arm.visible = false;
    }
}

TEST_F(Skeletons, HoldTheLastPoseOrLoop) {
    Skeleton& arm = load();
    arm.loop("reach");
    // 5 s in a loop of 2 s is 1 s, halfway between the keys: 100 + 32.
    EXPECT_THAT(handAfter(5s), IsNear(132, 160));
    EXPECT_EQ(arm.play("reach"), Duration(2s));
    EXPECT_THAT(handAfter(0.25s), IsNear(100, 160));
    // 4.25 s is past the end, so the last key holds: 100 + 64.
    EXPECT_THAT(handAfter(4s), IsNear(164, 160));
}

TEST_F(Skeletons, ABadSkeletonIsNamedWithItsFault) {
    // A parent must stand earlier in the list, which rules out a bone that hangs from itself or
    // from its own child. The 50,000 brackets must be reported as a fault like the others.
    const std::array<std::string, 3> cases[] = {
        // from, to, fault
        {"}]}]}}}", "", "cut short"},
        {R"("bone": "wrist")", R"("bone": "a\nb")", "/parts/0/bone names the unknown bone"},
        {R"("shoulder", "property")", R"("knee", "property")", "unknown bone \"knee\""},
        {R"("name": "shoulder")", R"("name": "shoulder", "parent": "wrist")", "not an earlier bone"},
        {R"("parent": "shoulder")", R"("parent": "wrist")", "not an earlier bone"},
        {R"("name": "wrist")", R"("name": "shoulder")", "repeats the name"},
        {R"("hand")", R"("foot")", "not in the atlas"},
        {"position", "positon", "unknown key"},
        {"[100, 100]", "[100]", "must have 2 items"},
        {"[100, 100]", "[100, 1e300]", "must be from"},
        {"[100, 100]", std::string(50'000, '[') + std::string(50'000, ']'), "nested too deeply"},
        {R"("length": 2)", R"("length": "2")", "must be a number"},
        {R"("length": 2)", R"("length": 0)", "has no length"},
        {R"("length": 2,)", "", "lacks \"length\""},
        {"1.5", "0.1", "earlier than"},
        {"1.5", "3", "after the end"},
        {R"([{"time": 0, "value": 90}])", "[]", "must have 1 to"},
        {"linear", "wobbly", "cannot be \"wobbly\""},
    };
    for (const auto& bad : cases) expectAssetError([&] { load(edited(kArm, bad[0], bad[1])); }, "arm.json", bad[2]);
    // The file itself loads here; the fault shows only when the animation is asked for, and still
    // names the file.
    expectAssetError([this] { load().loop("dance"); }, "arm.json", "no animation \"dance\"");
}

TEST_F(Skeletons, ABadAtlasIsNamedWithItsFault) {
    expectAssetError([this] { load(kArm, "[]"); }, "arm.atlas", "must be a table");
    // The body would be 41 wide on a page of 40; the 2 in the path is the index of the width.
    expectAssetError([this] { load(kArm, edited(kAtlas, "40, 20", "41, 20")); }, "arm.atlas", "/regions/body/2");
    expectAssetError([this] { load(kArm, edited(kAtlas, "page.png", "../page.png")); }, "arm.atlas", "folder");
    // The missing picture is blamed, not the atlas that asks for it.
    expectAssetError([this] { load(kArm, edited(kAtlas, "page.png", "lost.png")); }, "lost.png", "not found");
}

}  // namespace
}  // namespace engine
