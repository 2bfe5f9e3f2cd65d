#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

namespace engine {

/// Game time, written as `0.5s`. Kept in whole ticks, so that 0.5 + 1.5 + 1.0 s and 3.0 s end on the same frame.
class Duration {
public:
    /// Both a millisecond and a frame at 60 Hz are a whole number of ticks.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 60'000>>;

    constexpr Duration() = default;
    template <class Count, class Unit>
    constexpr Duration(std::chrono::duration<Count, Unit> time) : ticks_(std::chrono::round<Ticks>(time).count()) {}

    static constexpr Duration ofSeconds(double seconds) { return std::chrono::duration<double>(seconds); }

    constexpr std::int64_t ticks() const { return ticks_; }
    constexpr double seconds() const { return std::chrono::duration<double>(Ticks(ticks_)).count(); }

    friend constexpr Duration operator+(Duration a, Duration b) { return Ticks(a.ticks_ + b.ticks_); }
    friend constexpr Duration operator-(Duration a, Duration b) { return Ticks(a.ticks_ - b.ticks_); }
    friend constexpr Duration operator*(Duration a, std::int64_t times) { return Ticks(a.ticks_ * times); }
    constexpr Duration& operator+=(Duration other) { return *this = *this + other; }
    // NOLINTNEXTLINE(modernize-use-nullptr): the check mistakes the 0 that an ordering is compared with for a pointer
    friend constexpr auto operator<=>(Duration, Duration) = default;

private:
    std::int64_t ticks_ = 0;
};

/// How much of `whole` has gone by, from 0 to 1; a whole of no length is over at once.
constexpr float progress(Duration elapsed, Duration whole) {
    return elapsed >= whole ? 1 : static_cast<float>(elapsed.ticks()) / static_cast<float>(whole.ticks());
}

}  // namespace engine
