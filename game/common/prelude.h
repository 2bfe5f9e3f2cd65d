#pragma once

#include <chrono>

#include "engine/actions.h"
#include "engine/layer.h"
#include "engine/scene_stack.h"
#include "engine/services.h"
#include "engine/sprite.h"

/// Scenes speak the engine's vocabulary, and write times as `0.5s`.
namespace game {

using namespace engine;
using namespace std::chrono_literals;

}  // namespace game
