#pragma once

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace speed {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds kFrameLength{1000.0 / 60};

/// By the clock on the wall, so that waiting counts too.
Milliseconds timeOf(const auto& work) {
    const Clock::time_point start = Clock::now();
    work();
    return Clock::now() - start;
}

Milliseconds median(std::vector<Milliseconds> times);

/// Something measured, and the most that it should be.
struct Figure {
    std::string what;  ///< with the unit
    double measured;
    double goal;
    std::string detail;
};

/// Keeps it for printFigures().
void report(Figure figure);
void printFigures(std::ostream& out);

/// To three digits, with its unit.
std::string text(Milliseconds time);

}  // namespace speed
