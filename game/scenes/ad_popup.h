#pragma once

#include "game/common/game_layer.h"

namespace game {

/// Asks whether to leave the recipe. It is pushed over the scene that it would leave.
class Ad_Popup : public GameLayer {
public:
    static Scene createScene();
    Ad_Popup();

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
