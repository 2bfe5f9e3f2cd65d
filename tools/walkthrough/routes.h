#pragma once

#include "tools/walkthrough/gesture.h"

/// The ways through the game, by recipe number: 1 to 4.
namespace walkthrough {

constexpr int kRecipes = 4;

Steps cookingSteps(int recipe);
/// Chooses an item of every category, and ends with the done pop-up up.
Step serving(int recipe);
/// Every scene from the launch: loading, title, selection, the cooking steps and serving.
Steps fromLaunch(int recipe);

}  // namespace walkthrough
