// Plays the game as a small child would, one launch for each seed. Prints how much each scene was played or, at the
// first fault, a script that takes the replay tool there; its first line gives the options.

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <optional>

#include "child.h"
#include "mischief.h"
#include "tools/headless/command_line.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

// The sanitizers make their report and then abort, which prints the script.
extern "C" const char* __asan_default_options() {
    return "abort_on_error=1";
}
extern "C" const char* __ubsan_default_options() {
    return "abort_on_error=1:print_stacktrace=1";
}
#endif

namespace monkey {
namespace {

constexpr long kInputsPerSeed = 20'000;

/// Of the launch under way.
std::string script;

/// Safe in a signal handler, as a stream is not.
void writeAll(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        if (written <= 0) return;
        text.remove_prefix(written);
    }
}

void reportCrash(int /*signal*/) {
    writeAll(STDERR_FILENO, "monkey: the game crashed\n");
    writeAll(STDOUT_FILENO, script);
    _exit(EXIT_FAILURE);
}

void catchCrashes() {
    std::signal(SIGABRT, reportCrash);
#ifndef __SANITIZE_ADDRESS__
    for (const int crash : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(crash, reportCrash);
#endif
}

void checkForLeaks() {
#ifdef __SANITIZE_ADDRESS__
    if (__lsan_do_recoverable_leak_check() != 0) throw Fault("memory has leaked");
#endif
}

/// Mischief and earnest play by turns, for none, some or all of the scene. What is left must be possible to finish.
void playScene(Playtime& play) {
    constexpr Duration kAmpleTime = 10min;
    Child child(play);
    const int gestures = static_cast<int>(play.gestures().size());
    for (int rounds = play.roll(0, 2 * gestures + 6); rounds > 0 && !child.isDone(); --rounds) {
        for (int pranks = play.roll(1, 8); pranks > 0 && !child.isDone(); --pranks) misbehave(play);
        for (int turns = play.roll(0, 3); turns > 0 && !child.isDone(); --turns) child.takeTurn();
    }

    const Duration deadline = play.game().now() + kAmpleTime;
    while (!child.isDone()) {
        if (play.game().now() > deadline) throw Fault("the scene cannot be finished");
        child.takeTurn();
    }
}

void playSeed(std::uint32_t seed, Tally& tally) {
    Playtime play(seed, script, tally);
    while (play.inputs() < kInputsPerSeed && !play.game().hasQuit()) playScene(play);
}

void print(const Tally& tally) {
    const auto printRow = [](std::string_view name, const auto& visits, const auto& inputs) {
        std::cout << std::left << std::setw(20) << name << std::right << std::setw(8) << visits << std::setw(10)
                  << inputs << '\n';
    };
    Tally::Scene all;
    printRow("scene", "visits", "inputs");
    for (const auto& [name, scene] : tally.scenes) {
        printRow(name, scene.visits, scene.inputs);
        all.visits += scene.visits;
        all.inputs += scene.inputs;
    }
    printRow("all", all.visits, all.inputs);
    std::cout << "No fault in " << static_cast<long>(tally.played.seconds() / 60) << " minutes of play\n";
}

int run(const std::vector<std::string_view>& words) {
    const bool oneOrTwo = words.size() == 1 || words.size() == 2;
    const auto first = oneOrTwo ? headless::readWholeNumber<std::uint32_t>(words.front()) : std::nullopt;
    const auto last = oneOrTwo ? headless::readWholeNumber<std::uint32_t>(words.back()) : std::nullopt;
    if (!first || !last || *last < *first) {
        std::cerr << "monkey: usage: monkey SEED [LAST_SEED]\n";
        return headless::kBadRequest;
    }

    catchCrashes();
    Tally tally;
    for (std::uint64_t seed = *first; seed <= *last; ++seed) {
        try {
            playSeed(seed, tally);
            checkForLeaks();
        } catch (const std::exception& fault) {
            std::cerr << "monkey: seed " << seed << ": " << fault.what() << '\n';
            writeAll(STDOUT_FILENO, script);
            _exit(EXIT_FAILURE);  // or a leak would be reported again
        }
    }
    print(tally);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace monkey

int main(int count, char** words) {
    return monkey::run({words + 1, words + count});
}
