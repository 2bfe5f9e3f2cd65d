// The real programs, timed from outside: loading them and their libraries counts too.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "figures.h"
#include "tools/walkthrough/tour.h"

namespace speed {
namespace {

const std::filesystem::path kPrograms = SNACK_PROGRAMS;

/// Until the command, run among our programs, closes its output. Throws if it fails.
Milliseconds timeCommand(const std::string& command) {
    // The preload library, the programs and the script are all named relative to this directory.
    // The change holds for the whole process, not just for this command.
    std::filesystem::current_path(kPrograms);
    FILE* output = nullptr;
    const Milliseconds time = timeOf([&] {
        // With exec the command takes the shell's place, so no shell lingers beside it holding the
        // pipe open. The loop below sees EOF once the command has closed its output, which
        // libfirst_frame.so does before it exits.
        output = popen(("exec " + command + " 2>/dev/null").c_str(), "r");
        while (output && std::fgetc(output) != EOF) continue;
    });
    // Outside the timed part, since pclose() waits for the process to end. A status other than 0
    // counts as failure, including one that first_frame.cpp passes on from reading the pixel.
    if (!output || pclose(output) != 0) throw std::runtime_error(command + " failed");
    return time;
}

Milliseconds timeToFirstFrame(const std::string& program) {
    // Set through env, the variable reaches the program alone, and neither the shell nor env
    // itself loads the library.
    return timeCommand("env LD_PRELOAD=./libfirst_frame.so ./" + program);
}

void launch(benchmark::State& state) {
    std::vector<Milliseconds> ours;
    std::vector<Milliseconds> bare;
    for ([[maybe_unused]] const auto round : state) {
        // The two launches alternate, so that a slow spell of the machine weighs on both medians.
        ours.push_back(timeToFirstFrame("snack-kitchen"));
        bare.push_back(timeToFirstFrame("bare-window"));
        // Dividing by one second gives the plain number of seconds that SetIterationTime() takes:
        // 250 ms becomes 0.25.
        state.SetIterationTime(ours.back() / std::chrono::seconds(1));
    }
    report({"launch to first frame, times a bare SDL window's", median(ours) / median(bare), 1.5,
            text(median(ours)) + " against " + text(median(bare))});
}
BENCHMARK(launch)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

void replay(benchmark::State& state) {
    const std::string script = "grand-tour.txt";
    std::ofstream file(kPrograms / script);
    for (const headless::Command& command : walkthrough::grandTour()) file << command << '\n';
    // Closed before the first run, or the tail of the script could still be in the buffer when
    // replay reads it.
    file.close();

    std::vector<Milliseconds> times;
    for ([[maybe_unused]] const auto round : state) times.push_back(timeCommand("./replay " + script));
    report({"all four recipes replayed without drawing, s", median(times) / std::chrono::seconds(1), 3,
            "over ten minutes of play"});
}
BENCHMARK(replay)->Iterations(3)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace speed
