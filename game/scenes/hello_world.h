#pragma once

#include "engine/skeleton.h"
#include "game/common/game_layer.h"

namespace game {

/// The title scene: the chef, the play button and the sound switch.
class HelloWorld : public GameLayer {
public:
    static Scene createScene();
    HelloWorld();

    void touchBegan(Point screenPoint) override;
    void keyReleased(Key key) override;

private:
    void addMascot();
    void addTitle();
    void addButtons();

    void buttonAction();
    void run_anim();
    void idle_anim();

    void play();
    void switchSound();
    void replace();

    Skeleton* mascot;
    Sprite* playButton;
    Sprite* soundButton;
    Sprite* moreGamesButton;
};

}  // namespace game
