#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/common/prelude.h"
#include "tools/headless/game.h"

/// Tests find things as a player does: by their picture, in the running scene.
namespace game {

std::vector<Sprite*> spritesShowing(std::string_view file);
/// The first that was added. Throws if there is none.
Sprite& spriteShowing(std::string_view file);

/// Where the node's middle is on the screen.
Point centreOf(const Node& node);
/// Whether its middle is on the screen, and it is not hidden, transparent or shrunk to nothing.
bool isSeen(const Node& node);

/// Takes two frames: the finger comes down in the first.
void tap(headless::Game& run, const Node& node);
void tap(headless::Game& run, std::string_view file);

/// Takes the run's events, each led by its seconds after the first: "0.500 scene LevelScreen".
std::vector<std::string> takeTimeline(headless::Game& run);

}  // namespace game
