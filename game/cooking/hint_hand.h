#pragma once

#include <optional>

#include "game/common/game_layer.h"

namespace game {

/// What the hand shows: a drag, or without `to` a tap. The points are the hand's centre, not its fingertip.
struct Hint {
    Point from;
    std::optional<Point> to;
    const Node* startsOn = nullptr;   ///< start where this stands when the hint is shown, instead of at `from`
    const Node* repeatsOn = nullptr;  ///< the same, for every pass but the first
};

/// The hand that shows the next thing to do, over and over.
class HintHand {
public:
    explicit HintHand(GameLayer& layer);

    void show(const Hint& hint);
    void hide();

private:
    Sprite* hand;
};

}  // namespace game
