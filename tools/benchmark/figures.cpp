/*
 * Collects the benchmarks' figures in one list shared by the whole program, then prints them in
 * the order reported, each marked as met or missed.
 */
#include "figures.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace speed {
namespace {

std::vector<Figure> figures;

}  // namespace

Milliseconds median(std::vector<Milliseconds> times) {
    std::ranges::sort(times);
    // For an even count this is the upper of the middle two: 1, 2, 3, 4 gives 3. An empty list
    // throws.
    return times.at(times.size() / 2);
}

void report(Figure figure) {
    figures.push_back(std::move(figure));
}

void printFigures(std::ostream& out) {
    const auto row = [&](const auto& what, const auto& measured, const auto& goal) -> std::ostream& {
        return out << std::left << std::setw(56) << what << std::right << std::setw(9) << measured << std::setw(9)
                   << goal;
    };
    out << '\n' << std::setprecision(3);
    row("", "measured", "at most") << '\n';
    for (const auto& [what, measured, goal, detail] : figures) {
        // Reaching the goal exactly counts as met, so a goal of 0 can be met.
        row(what, measured, goal) << (measured <= goal ? "  met     " : "  MISSED  ") << detail << '\n';
    }
}

std::string text(Milliseconds time) {
    std::ostringstream out;
    out << std::setprecision(3) << time.count() << " ms";
    return out.str();
}

}  // namespace speed
