#pragma once

#include "game/common/prelude.h"

namespace game {

/// The values of `isLevelNo` that are not a recipe's number.
constexpr int kToTitle = 0;
constexpr int kToSelection = 5;

constexpr int kRecipeCount = 4;

/// How every scene outside a recipe gives way to the next.
constexpr Transition kSceneFade = Transition::fade(1s);

/// Fades to the scene that `isLevelNo` names.
void takeRoute();

}  // namespace game
