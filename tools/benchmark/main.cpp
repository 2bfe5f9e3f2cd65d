// Measures the game against its goals for speed. A missed goal is printed, and is no failure: timings are the
// machine's.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

#include "figures.h"

int main(int count, char** words) {
    benchmark::Initialize(&count, words);
    if (benchmark::ReportUnrecognizedArguments(count, words)) return EXIT_FAILURE;
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    try {
        benchmark::RunSpecifiedBenchmarks();
        speed::printFigures(std::cout);
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        std::cerr << "benchmark: " << fault.what() << '\n';
        return EXIT_FAILURE;
    }
}
