#pragma once

#include <initializer_list>

#include "game/common/layout.h"

/// The motions that come up all over the kitchen.
namespace game {

/// Where used tools fly off to.
constexpr Point kExitRight = at(1200, 586);

void runOnEach(std::initializer_list<Node*> nodes, const Action& action);
Action after(Duration delay, Action action);

/// Draws back, sets off and overshoots a little.
Action springTo(Duration delay, Point to, Duration length = 0.5s);
/// The same, with a sound as it lands.
Action arrive(Duration delay, Point to, Duration length = 0.5s);
/// Has the node leave sideways in half a second, at the height it has now.
void slideOut(Node* node, Duration delay, float x);
/// A carried copy goes back to where it was taken from, and is parked.
Action flyHome(Duration length, Point home);

/// Moves and turns at once, in half a second: how a vessel tips over its target.
Action swingTo(Point to, float angle);
/// Rights itself and leaves.
Action withdraw(Point exit);
/// A layer of the bowl fades in once the pour has begun.
Action fillIn(Duration length);
/// A layer waiting at scale 0 is there at once.
Action plopIn(Duration delay, float scale = 1);

}  // namespace game
