/*
 * Checks which global factors a sprite's mode selects; they differ, so the scale betrays its
 * source: mode 2 gives (3, 4), while modes 0 and 3 leave 1.
 */
#include "game/common/generator_class.h"

#include <gtest/gtest.h>

#include "game/app/globals.h"
#include "tools/headless/game.h"

namespace game {
namespace {

TEST(SpriteHelper, ScalesByTheFactorsOfItsModeAndByNoneInAnyOther) {
    const headless::Game run;
    SCALE_RATIO = 2;
    SCALE_RATIO_X = 3;
    SCALE_RATIO_Y = 4;
    Node parent;
    for (const auto& [mode, scale] : {std::pair{0, Scale(1)}, {1, Scale(2)}, {2, Scale(3, 4)}, {3, Scale(1)}}) {
        EXPECT_EQ(Gen.GetSprite(&parent, mode, "next.png", {})->scale, scale) << "mode " << mode;
    }
}

}  // namespace
}  // namespace game
