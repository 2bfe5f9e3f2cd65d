/*
 * Composes the kitchen's common motions from waits, moves, turns and fades; most only build an
 * action, which the caller then runs on a node.
 */
#include "game/cooking/moves.h"

#include "game/common/sounds.h"

namespace game {

void runOnEach(std::initializer_list<Node*> nodes, const Action& action) {
    for (Node* const node : nodes) node->run(action);
}

Action after(Duration delay, Action action) {
    return sequence(wait(delay), std::move(action));
}

Action springTo(Duration delay, Point to, Duration length) {
    return after(delay, moveTo(length, to, Ease::backInOut));
}

Action arrive(Duration delay, Point to, Duration length) {
    return sequence(springTo(delay, to, length), call(toolComeSound));
}

void slideOut(Node* node, Duration delay, float x) {
    // The height is read at the call, not when the delay ends.
    node->run(after(delay, moveTo(0.5s, {atX(x), node->position.y})));
}

Action flyHome(Duration length, Point home) {
    return sequence(moveTo(length, home), jumpTo(kParked));
}

Action swingTo(Point to, float angle) {
    return together(moveTo(0.5s, to), turnTo(0.5s, angle));
}

Action withdraw(Point exit) {
    // Upright after 0.5 s, halfway through the move.
    return together(moveTo(1s, exit), turnTo(0.5s, 0));
}

Action fillIn(Duration length) {
    // The wait equals the half second of swingTo(), so the layer appears once the vessel has
    // tipped.
    return after(0.5s, fadeIn(length));
}

Action plopIn(Duration delay, float scale) {
    return after(delay, scaleTo(0s, scaled(scale)));
}

}  // namespace game
