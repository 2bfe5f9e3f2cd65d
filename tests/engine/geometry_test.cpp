/*
 * Checks that points and boxes lying exactly on a box's edge count as inside and touching.
 */
#include "engine/geometry.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Box, IncludesItsEdges) {
    const Box box{{0, 0}, {10, 20}};
    EXPECT_TRUE(box.contains({10, 20}));
    EXPECT_FALSE(box.contains({10.1f, 20}));
    EXPECT_TRUE(box.meets({{10, 20}, {30, 30}}));
    EXPECT_FALSE(box.meets({{0, 20.1f}, {10, 30}}));
}

}  // namespace
}  // namespace engine
