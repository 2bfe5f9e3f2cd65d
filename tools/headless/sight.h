#pragma once

#include <string_view>
#include <vector>

#include "engine/sprite.h"

/// Finds things as a player does: by their picture, in the running scene.
namespace headless {

std::vector<engine::Sprite*> spritesShowing(std::string_view file);
/// The first that was added. Throws if there is none.
engine::Sprite& spriteShowing(std::string_view file);

/// Where the node's middle is on the screen.
engine::Point centreOf(const engine::Node& node);
/// Whether its middle is on the screen, and it is not hidden, transparent or shrunk to nothing.
bool isSeen(const engine::Node& node);

}  // namespace headless
