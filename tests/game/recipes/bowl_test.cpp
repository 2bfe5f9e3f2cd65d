// What the player sees in the big bowl.

#include "game/common/numbered.h"
#include "step_run.h"

namespace walkthrough {
namespace {

using Files = std::vector<std::string>;

// Keeps the order and the repeats of the numbers, since a stirring shows some frames more than
// once.
Files series(const char* pattern, std::initializer_list<int> numbers) {
    Files files;
    for (const int number : numbers) files.push_back(game::numbered(pattern, number));
    return files;
}

Files operator+(Files files, const Files& more) {
    files.insert(files.end(), more.begin(), more.end());
    return files;
}

/// From one empty or stirred bowl to the next.
struct Mixture {
    Files heaps;    ///< from back to front, once all are poured in
    Files frames;   ///< shown after 17, 34, 51, 68, 85 and 102 moves of the spoon
    Files stirred;  ///< all that is left after the 124th
};

// The mixtures follow one another in the same bowl. What is drawn between `back` and `front`
// counts as its contents.
struct Bowl {
    StepId id;
    std::vector<Mixture> mixtures;
    std::string back = "r1_bowl_back.png";
    std::string front = "r1_bowl_front.png";
};

// Heaps and leftovers are compared in drawing order, so moving a name within these lists changes
// what must lie in front of what.
std::vector<Bowl> bowls() {
    const Mixture filling{{"r1_bowl_corn.png", "r1_bowl_cheese.png", "r1_bowl_potato.png", "r1_bowl_flour.png",
                           "r1_bowl_chatmasala.png", "r1_bowl_salt.png", "r1_bowl_pepper.png"},
                          series("r1_mixanim_%d.png", {2, 1, 3, 2, 3, 4}),
                          {"r1_mixanim_5.png"}};
    const Mixture batter{{"r1_v3_flour.png", "r1_v3_mixwater.png"},
                         series("r1_v3_mix%d.png", {2, 2, 1, 2, 3, 2}),
                         series("r1_v3_mix%d.png", {3, 4})};
    const Mixture greens{series("r3_v2_BowlTool_%d.png", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) + Files{"r1_bowl_salt.png"},
                         series("r3_mixanim_%d.png", {2, 3, 2, 3, 4, 5}),
                         {"r3_mixanim_5.png"}};
    const Mixture cabbage{
        series("r4_V1_BowlTool_%d.png", {1, 2, 3, 4}) + Files{"r1_bowl_salt.png", "r1_bowl_flour.png"},
        series("r4_V1_BowlTool_mix%d.png", {2, 1, 2, 1, 2, 1}),
        {"r4_V1_BowlTool_mix2.png"}};
    const Mixture slurry{series("r4_v4_bowlitem_%d.png", {1, 2}),
                         series("r4_v4_bowlitem_%d.png", {2, 3, 2, 3, 4, 3}),
                         {"r4_v4_bowlitem_4.png"}};
    // Starts with r4_v4_bowlitem_4.png, which the stirred slurry has left in the bowl.
    const Mixture sauce{series("r4_v4_bowlitem_%d.png", {4, 6, 7}),
                        series("r4_v4_souceanim_%d.png", {2, 3, 2, 3, 4, 3}),
                        {"r4_v4_bowlitem_4.png", "r4_v4_souceanim_4.png"}};
    const Mixture potato{series("r2_v1_useTool_%d.png", {1, 2, 3, 4, 5, 6, 7, 8, 9}),
                         series("r2_mixanim_%d.png", {2, 1, 2, 3, 2, 3}),
                         {"r2_mixanim_4.png"}};
    return {
        {{1, 1}, {filling}},
        {{1, 3}, {batter}},
        {{2, 2}, {greens}},
        {{3, 1}, {cabbage}},
        {{3, 4}, {slurry, sauce}, "r4_v4_bowlback.png", "r4_v4_bowlfront.png"},
        {{4, 1}, {potato}},
        {{4, 3}, {batter}},
    };
}

// Draws first, so that the spectator's list shows the present moment, and cuts out what lies
// between the two rims. Without the far rim the result is empty; without the near one it runs to
// the end of the list.
Files contents(StepRun& run, const Bowl& bowl) {
    run.game.draw();
    const Files all = run.spectator.pictures();
    const auto back = std::ranges::find(all, bowl.back);
    if (back == all.end()) return {};
    return {back + 1, std::find(back, all.end(), bowl.front)};
}

/// Plays up to the next stirring, which it gives.
const Gesture& expectHeapsOneByOne(StepRun& run, Gestures::const_iterator& next, const Bowl& bowl, const Files& heaps) {
    Files seen;
    // The gesture is performed in the loop's last part, after the checks, so a round looks at the
    // bowl as the earlier gestures left it. The break at a stirring skips that part, which leaves
    // the stirring to the caller.
    for (;; run.player.perform(*next++)) {
        run.player.waitUntil(next->armed + 2s);  // the pour before it is over by then
        const Files now = contents(run, bowl);
        // At most one heap may be added at a time. The sizes are unsigned, so a bowl that lost a
        // heap wraps round to a huge number and fails as well.
        EXPECT_THAT(now.size() - seen.size(), testing::Le(1)) << run.describe(*next);
        // What is there must be the beginning of `heaps`. The size is compared first because
        // std::equal would read past the end of a shorter list.
        EXPECT_TRUE(now.size() <= heaps.size() && std::equal(now.begin(), now.end(), heaps.begin()))
            << run.describe(*next) << ": " << testing::PrintToString(now);
        seen = now;
        if (next->kind == Gesture::Kind::stir) break;
    }
    // By the time the spoon is ready, the bowl must hold the full list.
    EXPECT_EQ(seen, heaps);
    // Steps past the stirring, so the next mixture goes on from the gesture after it.
    return *next++;
}

TEST(BigBowl, FillsHeapByHeapAndIsStirredThroughItsFramesUntilNoHeapIsLeft) {
    for (const Bowl& bowl : bowls()) {
        SCOPED_TRACE(bowl.id);
        StepRun run(bowl.id);
        // Shared by the mixtures of a bowl: the second one continues in the script where the first
        // has stopped.
        auto next = run.step.gestures.begin();
        for (const auto& [heaps, frames, stirred] : bowl.mixtures) {
            const Gesture& stirring = expectHeapsOneByOne(run, next, bowl, heaps);
            run.player.press(stirring.from);
            for (const std::string& frame : frames) {
                run.player.stir(stirring.to, 17);
                // Only asks that the frame is among the pictures, since heaps may still lie beside
                // it.
                EXPECT_THAT(contents(run, bowl), testing::Contains(frame));
            }
            // 6 * 17 = 102 moves are done, and 22 more make the 124 after which only the leftovers
            // remain.
            run.player.stir(stirring.to, 22);
            // The spoon was moved by hand here, not through `perform`, so the clock that
            // `waitUntil` counts by is restarted for the next mixture's gestures.
            run.player.mark();
            EXPECT_EQ(contents(run, bowl), stirred);
        }
    }
}

TEST(BigBowl, TakesTheMixersStreamInFrontOfItsFarRimAndFillsWithIt) {
    const auto backToFront = [](StepRun& run) {
        run.game.draw();
        Files files = run.spectator.pictures();
        std::erase_if(files, [](const std::string& file) {
            return file != "r1_bowl_back.png" && file != "r3_v2_BowlTool_0.png" && file != "greenjuiceParticle.plist";
        });
        // Merges neighbours only. The many quads of the stream become one name, but a stream drawn
        // partly behind the rim would still show up on both sides of it.
        files.erase(std::unique(files.begin(), files.end()), files.end());
        return files;
    };
    StepRun run({2, 1});
    run.performAll();
    run.player.waitUntil(1.5s);
    EXPECT_EQ(backToFront(run), (Files{"r1_bowl_back.png", "greenjuiceParticle.plist"}));
    run.player.waitUntil(4s);
    // The stream is over and has left the picture that is also the lowest heap of the greens in
    // step {2, 2}.
    EXPECT_EQ(backToFront(run), (Files{"r1_bowl_back.png", "r3_v2_BowlTool_0.png"}));
}

}  // namespace
}  // namespace walkthrough
