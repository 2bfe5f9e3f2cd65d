#pragma once

#include "tools/headless/script.h"

namespace walkthrough {

/// The whole game in one sitting of over ten minutes, without a banner: every page of the selection, all four recipes,
/// and the pop-up once in every step. The player takes a moment over each gesture, as a child would.
headless::Script grandTour();
/// Throws unless the game is where the tour ends: a player who never looks would not notice getting lost.
void checkTourEnded(const headless::Game& game);

}  // namespace walkthrough
