// A game that is left running all afternoon must not grow.

#include <malloc.h>

#include "../on_screen.h"
#include "step_run.h"

namespace walkthrough {
namespace {

struct ImageCounter : engine::BlindRenderer {
    void imageOpened(const engine::Image&) override { ++open; }
    void imageClosed(const engine::Image&) override { --open; }

    int open = 0;
};

/// Blind under AddressSanitizer, which has a heap and a leak check of its own.
std::size_t heapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

class ReEntering : public testing::TestWithParam<int> {
protected:
    /// Through the pop-up, and back in from the selection, which has kept its page.
    void leaveAndReEnter() {
        game.back();
        game::tap(game, "blur_yes.png");
        game.wait(3.5s);
        game::tap(game, "Levelbutton_" + std::to_string(GetParam()) + ".png");
        game.wait(2s);
        game::tap(game, "next.png");
        game.takeEvents();
    }

    ImageCounter images;
    headless::Game game{{.renderer = &images}};
};

TEST_P(ReEntering, AHundredTimesLeavesScenesImagesAndHeapFlat) {
    constexpr int kWarmUps = 5;
    constexpr std::size_t kAllocatorsSlack = 16384;  // bytes; it counts the freed blocks that it keeps at hand
    const std::string_view firstStep = cookingSteps(GetParam()).front().scene;
    Player player(game);
    for (const Step& step : fromLaunch(GetParam())) {
        if (step.scene == firstStep) break;
        player.play(step);
    }
    game.wait(kTransition);
    for (int round = 0; round < kWarmUps; ++round) leaveAndReEnter();

    const int imagesBefore = images.open;
    const std::size_t heapBefore = heapBytes();
    for (int round = 0; round < 100; ++round) {
        leaveAndReEnter();
        ASSERT_EQ(game.scene().name, firstStep);
        ASSERT_EQ(engine::scenes().count(), 1);
        ASSERT_EQ(images.open, imagesBefore);
    }
    EXPECT_LE(heapBytes(), heapBefore + kAllocatorsSlack);
}

INSTANTIATE_TEST_SUITE_P(EveryRecipe, ReEntering, testing::Range(1, kRecipes + 1));

}  // namespace
}  // namespace walkthrough
