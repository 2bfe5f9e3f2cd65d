#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/common/prelude.h"
#include "tools/headless/game.h"
#include "tools/headless/sight.h"

namespace game {

using headless::centreOf;
using headless::isSeen;
using headless::spriteShowing;
using headless::spritesShowing;

/// Takes two frames: the finger comes down in the first.
void tap(headless::Game& run, const Node& node);
void tap(headless::Game& run, std::string_view file);

/// Takes the run's events, each led by its seconds after the first: "0.500 scene LevelScreen".
std::vector<std::string> takeTimeline(headless::Game& run);

}  // namespace game
