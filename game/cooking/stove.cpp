/*
 * Puts the stove together from sprites placed by one Layout and keeps its flame, sound and switch
 * in step. The flame animates from the start, and switching only shows or hides it. switchOn()
 * stores the sound's id for switchOff(), so it has to come first.
 */
#include "game/cooking/stove.h"

namespace game {

// panBack is made by addToPan(), which reads `step` and `layout`; both are declared earlier and so
// are already set.
Stove::Stove(CookingStep& step, const Layout& layout, std::uint8_t switchOpacity)
    : step(step),
      layout(layout),
      stove(step.addSprite("r1_v4_stove.png", layout.stove, {.scale = layout.scale})),
      stoveFire(step.addSprite("r1_v4_stovefire1.png", layout.stove + at(0, 19), {.scale = layout.scale})),
      stoveSwitch(
          step.addSprite("r1_v4_onbutton.png", layout.stoveSwitch, {.scale = layout.scale, .opacity = switchOpacity})),
      panBack(addToPan("r1_v4_pan_bc.png")) {
    stoveFire->visible = false;
    stoveFire->run(forever(playFrames(0.2s, {"r1_v4_stovefire2.png", "r1_v4_stovefire1.png"})));
}

Sprite* Stove::addToPan(std::string_view file, Point offset) const {
    return step.addSprite(file, layout.pan + offset, {.scale = layout.scale});
}

Node* Stove::addOilParticle() const {
    Node* const oilParticle = step.addEmitter("OilParticle.plist", layout.pan + at(-3, 4));
    oilParticle->scale = scaled(layout.scale);
    oilParticle->visible = false;
    return oilParticle;
}

void Stove::addPanFront() {
    panFront = addToPan("r1_v4_pan_up.png");
}

void Stove::switchOn(std::uint8_t switchOpacity) {
    press(switchOpacity);
    stoveFire->visible = true;
    stoveSoundId = loopSound("StoveSound.mp3");
}

void Stove::switchOff(std::uint8_t switchOpacity) {
    press(switchOpacity);
    stoveFire->visible = false;
    audio().stopEffect(stoveSoundId);
}

void Stove::press(std::uint8_t switchOpacity) const {
    stoveSwitch->opacity = switchOpacity;
    // The bounce is relative to the layout's scale, so at 0.8 the switch grows to 0.9 and settles
    // at 0.8 again.
    stoveSwitch->run(bounce(0.2s, scaled(layout.scale + 0.1f), scaled(layout.scale)));
}

void Stove::setOpacity(std::uint8_t opacity) const {
    // panFront is null until addPanFront(), which must therefore be called before this.
    for (Sprite* const part : {stove, stoveFire, panBack, panFront}) part->opacity = opacity;
}

}  // namespace game
