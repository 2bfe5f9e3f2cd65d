#pragma once

#include <vector>

#include "engine/assets.h"
#include "game/common/game_layer.h"

namespace game {

/// Asks whether to leave the recipe. It is pushed over the scene that it would leave.
class Ad_Popup : public GameLayer {
public:
    static Scene createScene();
    Ad_Popup();

    /// Its large pictures. It comes with no transition to decode them in, so the scene beneath holds them ready.
    static std::vector<ImageRef> preload();

    void touchBegan(Point screenPoint) override;
    void keyReleased(Key key) override;

private:
    void answerWith(Sprite* button);

    Sprite* blurBackground;  ///< armed until the question is answered
    Sprite* yesButton;
    Sprite* noButton;
    Sprite* moreGamesButton;
};

}  // namespace game
