/*
 * Loops one hand sprite over a drag or pulses it for a tap, starting afresh with each hint.
 */
#include "game/cooking/hint_hand.h"

namespace game {

HintHand::HintHand(GameLayer& layer) : hand(layer.addSprite("handIndication.png", kParked, {.z = 100})) {
    hide();
}

void HintHand::show(const Hint& hint) {
    // Positions are read once, here: the hand does not follow a node that moves later.
    const Point start = hint.startsOn ? hint.startsOn->position : hint.from;
    const Point restart = hint.repeatsOn ? hint.repeatsOn->position : start;
    hand->stopActions();
    hand->position = start;
    hand->scale = scaled(1);
    hand->visible = true;
    if (hint.to) {
        hand->run(forever(sequence(engine::show(), moveTo(1s, *hint.to), engine::hide(), wait(0.5s), jumpTo(restart))));
    } else {
        hand->run(forever(bounce(0.5s, scaled(0.95f), scaled(1))));
    }
}

void HintHand::hide() {
    hand->stopActions();
    hand->visible = false;
}

}  // namespace game
