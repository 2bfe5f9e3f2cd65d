#pragma once

#include "engine/assets.h"
#include "game/common/game_layer.h"

namespace game {

/// The end of a recipe: cook it again, cook the next one, or leave. Once up, it stays up.
class DonePopup {
public:
    explicit DonePopup(GameLayer& layer);

    bool isUp() const { return donePopupShade->opacity != kHidden; }
    void open();
    void touch(Point screenPoint);

private:
    /// Whether the touch takes the button, which then bounces and clicks.
    bool presses(Sprite* button, Point screenPoint);
    void cook(int recipe);

    Sprite* donePopupShade;
    Sprite* donePopup;  ///< armed until a recipe is chosen
    Sprite* donePopupNextButton;
    Sprite* donePopupReplayButton;
    Sprite* donePopupLevelButton;
    Node* popupParticle;
    ImageRef loadingPicture;  ///< only held, from open() on, so that the next recipe starts at once
};

}  // namespace game
