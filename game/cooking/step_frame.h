#pragma once

#include <string_view>

#include "game/common/layout.h"

namespace game {

/// What a step does with the global state.
struct Habits {
    bool squeezesByWinSize = false;  ///< squeezes its width instead of its height if `WinSize` is wider than high
    bool writesWinSize = true;
    bool writesScaleRatio = true;
    bool backKeyRoutes = false;  ///< the back key also points `isLevelNo` at the recipe selection
};

constexpr Habits kCheeseRollHabits{.squeezesByWinSize = true, .writesWinSize = false};
constexpr Habits kKababHabits{};
constexpr Habits kManchurianHabits{.backKeyRoutes = true};
constexpr Habits kLollipopHabits = kManchurianHabits;

/// A step's own values for what all steps share.
struct StepFrame {
    std::string_view event;  ///< for analytics
    Habits habits;
    Point dropArea;
    float dropAreaScale = 3;
    float probeScale = 1;
    Point praise;                 ///< where a finished tool sparkles
    Point finale = at(384, 512);  ///< where the confetti bursts
    Scene (*next)();
};

/// The sparkle for a ball put on a plate.
struct BallPraise {
    std::string_view file;
    Point position;
    bool atOnce = false;  ///< otherwise in the next frame
};

}  // namespace game
