/*
 * Tests how the engine opens images and starts sounds by file name, using Bench's scratch folder,
 * a screen that records open images and an audio backend that does nothing.
 */
#include "bench.h"

namespace engine {
namespace {

using AssetFiles = Bench;

// A second request gives the same image while a reference is held. Letting go does not close it by
// itself; the next closeUnusedImages does.
TEST_F(AssetFiles, AnImageIsSharedAndStaysOpenOnlyWhileHeld) {
    write("a.png", png(300, 2));
    ImageRef held = assets().image("a.png");
    assets().closeUnusedImages();
    EXPECT_EQ(assets().image("a.png"), held);
    EXPECT_EQ(screen.openImages.size(), 1);
    held.reset();
    assets().closeUnusedImages();
    EXPECT_TRUE(screen.openImages.empty());
}

TEST_F(AssetFiles, ABadImageIsNamedWithItsFault) {
    expectAssetError([] { assets().image("a.png"); }, "a.png", "not found");
    const std::pair<std::string, const char*> cases[] = {
        {"", "not a PNG"},
        {"some other kind of file, and long enough", "not a PNG"},
        {png(4, 4).substr(0, 18), "cut short"},
        {png(0, 4), "impossible size"},
        {png(4, 60000), "impossible size"},
    };
    for (const auto& [bytes, fault] : cases) {
        write("a.png", bytes);
        expectAssetError([] { assets().image("a.png"); }, "a.png", fault);
    }
}

TEST_F(AssetFiles, EffectIdsAreNeverZeroAndNeverReused) {
    write("ding.mp3", "");
    // Starting with zero in the set makes an id of zero fail like a repeated one.
    std::set<EffectId> ids{0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(ids.insert(audio().playEffect("ding.mp3")).second);
        EXPECT_TRUE(ids.insert(audio().loopEffect("ding.mp3")).second);
        audio().stopEffects();
    }
}

TEST_F(AssetFiles, AMissingSoundIsAFaultEvenWithoutADevice) {
    expectAssetError([] { audio().playEffect("ding.mp3"); }, "ding.mp3", "not found");
    expectAssetError([] { audio().playMusic("tune.mp3"); }, "tune.mp3", "not found");
}

}  // namespace
}  // namespace engine
