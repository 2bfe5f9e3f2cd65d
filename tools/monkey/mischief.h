#pragma once

#include "playtime.h"

namespace monkey {

/// One prank, picked by the dice. It may leave the finger down or a pop-up open, but not the game in the background.
void misbehave(Playtime& play);

}  // namespace monkey
