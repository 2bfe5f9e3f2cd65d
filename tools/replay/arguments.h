#pragma once

#include <span>

#include "tools/headless/game.h"

namespace replay {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Arguments {
    headless::Options options;
    engine::Size window = headless::kScreen;  ///< in pixels; the game's screen is the largest 3:5 within it
    std::filesystem::path script;
};

/// Reads the command line, less the program's name.
Arguments parseArguments(std::span<char*> words);

}  // namespace replay
