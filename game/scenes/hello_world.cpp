/*
 * Runs the title screen. The constructor sends in the mascot, the title and the buttons, and timed
 * actions keep them moving from then on. Touches lead to the recipe selection, the sound switch or
 * more games. The sound setting lives in the global MUSIC, which decides both the volumes and the
 * switch's picture.
 */
#include "game/scenes/hello_world.h"

#include "engine/scene_stack.h"
#include "game/app/globals.h"
#include "game/common/sounds.h"
#include "game/scenes/level_screen.h"
#include "game/scenes/routing.h"

namespace game {
namespace {

std::string_view soundSwitchImage() {
    return MUSIC == 1 ? "mainscreen_sound.png" : "mainscreen_mute.png";
}

}  // namespace

Scene HelloWorld::createScene() {
    return {"HelloWorld", std::make_unique<HelloWorld>()};
}

HelloWorld::HelloWorld() {
    fitToScreen();
    addSprite("mainscreenbg.png", at(384, 512));
    addMascot();
    addTitle();
    addButtons();
    schedule(&HelloWorld::buttonAction, 0.5s);
}

void HelloWorld::addMascot() {
    mascot = add<Skeleton>("new main.json", "new main.atlas");
    mascot->position = at(-130, 113);
    idle_anim();
    // The "start" animation plays at 1.5 s, 8 s, 14.5 s and so on, as one round waits 1.5 + 5 s.
    run(forever(sequence(wait(1.5s), call([this] { run_anim(); }), wait(5s))));
}

void HelloWorld::addTitle() {
    const Action breathe = forever(sequence(bounce(0.5s, scaled(0.9f), scaled(0.95f)), wait(1s)));
    Sprite* const title = addSprite("title.png", at(375, 1700), {.z = 1});
    title->run(sequence(moveTo(1s, at(375, 860), Ease::backOut), breathe));
}

void HelloWorld::addButtons() {
    // Begins at scale 0, so the first pulse is also its entrance; the anchor near its foot makes
    // it grow mostly upwards.
    playButton = addSprite("mainscreen_play.png", at(390, 155), {.scale = 0, .anchor = {0.5f, 0.1f}, .z = 1});
    playButton->run(forever(bounce(0.5s, scaled(1.1f), scaled(1))));

    soundButton = addSprite(soundSwitchImage(), at(1702, 80), {.z = 1});
    soundButton->run(moveTo(1.5s, at(655, 80), Ease::backInOut));

    moreGamesButton = addSprite("mainscreen_moregames.png", at(-125, 80), {.z = 1});
    moreGamesButton->run(moveTo(1.5s, at(125, 80), Ease::backInOut));
}

// Comes 0.5 s in, while the two side buttons are still on their 1.5 s slide. Their pulses change
// only the scale, so the slide goes on undisturbed.
void HelloWorld::buttonAction() {
    // The play button's first pulse goes on, and shows while this one waits.
    playButton->run(forever(sequence(scaleTo(0.4s, scaled(0.95f)), scaleTo(0.4s, scaled({0.95f, 1})),
                                     scaleTo(0.4s, scaled({1.1f, 0.95f})), scaleTo(0.2s, scaled(1)), wait(1s))));
    moreGamesButton->run(forever(sequence(wait(1s), bounce(0.5s, scaled(1.1f), scaled(1)))));
    soundButton->run(forever(sequence(wait(2s), bounce(0.4s, scaled(1.1f), scaled(1)))));
}

void HelloWorld::run_anim() {
    // play() gives the length of "start", after which the idle loop takes over. It must stay below
    // the 6.5 s between two calls, or that loop would cut into the next one.
    schedule(&HelloWorld::idle_anim, mascot->play("start"));
}

void HelloWorld::idle_anim() {
    mascot->loop("Idle");
}

void HelloWorld::touchBegan(Point screenPoint) {
    if (isTapped(playButton, screenPoint)) play();
    if (soundButton->isUnder(screenPoint)) switchSound();
    if (moreGamesButton->isUnder(screenPoint)) {
        moreGamesButton->run(bounce(0.1s, scaled(0.9f), scaled(1)));
        openMoreGames("More_MainScreen");
    }
}

void HelloWorld::keyReleased(Key key) {
    if (key == Key::back) quit();
}

void HelloWorld::play() {
    playButton->opacity = kBusy;
    playSound(kClick);
    // The endless pulses would otherwise contend with the press for the button's scale.
    playButton->stopActions();
    playButton->run(bounce(0.1s, scaled(0.95f), scaled(1)));
    schedule(&HelloWorld::replace, 0.5s);
}

void HelloWorld::switchSound() {
    soundButton->run(bounce(0.1s, scaled(0.95f), scaled(1)));
    playSound(kClick);
    // Any value but 1 becomes 1. The flip has to precede the volumes and the picture, which read
    // the new value.
    MUSIC = MUSIC == 1 ? 0 : 1;
    audio().setMusicVolume(MUSIC == 1 ? kMusicVolume : 0);
    audio().setEffectsVolume(MUSIC == 1 ? 1 : 0);
    soundButton->setImage(soundSwitchImage());
}

void HelloWorld::replace() {
    scenes().replace(LevelScreen::createScene(), kSceneFade);
}

}  // namespace game
