/*
 * Starts sounds only while MUSIC is 1; the switch is read at the start, so running sounds play on.
 */
#include "game/common/sounds.h"

#include "game/app/globals.h"

namespace game {

void playSound(std::string_view file) {
    if (MUSIC == 1) audio().playEffect(file);
}

EffectId loopSound(std::string_view file) {
    return MUSIC == 1 ? audio().loopEffect(file) : 0;
}

void toolComeSound() {
    playSound("Toolcome.mp3");
}

void popupSound() {
    playSound("PopUpSound.mp3");
}

}  // namespace game
