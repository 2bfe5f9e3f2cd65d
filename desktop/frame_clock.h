#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/duration.h"

namespace desktop {

/// Keeps frames to their interval, whether or not the display holds them back too.
class FrameClock {
public:
    /// Sleeps until the next frame is due, and gives the time since the last. A late frame is not caught up with.
    engine::Duration awaitFrame(engine::Duration interval) {
        const auto length = std::chrono::round<Clock::duration>(engine::Duration::Ticks(interval.ticks()));
        due_ = std::max(due_ + length, Clock::now());
        std::this_thread::sleep_until(due_);

        const engine::Duration before = sinceStart_;
        sinceStart_ = Clock::now() - start_;
        return sinceStart_ - before;
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_ = Clock::now();
    Clock::time_point due_;
    engine::Duration sinceStart_;  ///< rounded as a whole, so that the frames' roundings do not add up
};

}  // namespace desktop
