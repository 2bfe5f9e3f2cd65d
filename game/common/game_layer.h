#pragma once

#include <string_view>

#include "game/common/layout.h"
#include "game/common/opacity.h"
#include "game/common/prelude.h"

namespace game {

/// How a new sprite differs from the usual.
struct Look {
    Scale scale = 1;  ///< relative to the layout factors
    std::uint8_t opacity = kShown;
    Point anchor{0.5f, 0.5f};
    int z = 0;
};

/// What every scene's layer is built on.
class GameLayer : public Layer {
public:
    /// Sprites of equal z are drawn in the order in which they are added.
    Sprite* addSprite(std::string_view file, Point position, const Look& look = {});
    /// Particles that stay as long as the layer.
    Node* addEmitter(std::string_view file, Point position, int z = 0);
    /// Particles that go when they are spent.
    void addBurst(std::string_view file, Point position, int z = 0);

protected:
    /// Squeezes the layer for a tall screen and keeps fitting it under the banner. Given a screen that is wider than
    /// high, it squeezes the width instead.
    void fitToScreen(Size screen = kDesignSize);
};

/// The height of the top row of buttons.
float topBarY();

/// A button's answer to a tap: to `pressed` and back to `rest`, each in `half`.
Action bounce(Duration half, Scale pressed, Scale rest);
/// The quick bounce of a button that rests at `SCALE_RATIO`.
Action pressIn();

/// What every more-games button does: click, report `event`, and ask for the page.
void openMoreGames(const std::string& event);

}  // namespace game
