/*
 * Takes one census of the game's frames and demands that more than 95% be quiet and none be listed
 * as allocating.
 */
#include "tools/quiet_frames/quiet_frames.h"

#include <gmock/gmock.h>

namespace quiet_frames {
namespace {

TEST(QuietFrames, AreNearlyAllOfTheGameAndTakeNothingFromTheHeap) {
    const Census census = takeCensus();
    EXPECT_GT(census.quiet, census.frames * 0.95);
    EXPECT_THAT(census.allocating, testing::IsEmpty());
}

}  // namespace
}  // namespace quiet_frames
