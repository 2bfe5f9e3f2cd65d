#pragma once

#include "game/cooking/cooking_step.h"

namespace game {

/// A stove switch or a mixer button that waits for its tap all but unseen: the picture beneath shows it.
constexpr std::uint8_t kUnlit = 1;

enum class StoveState { cooking, maySwitchOff, switchedOff };

/// The stove with its pan. What is in the pan is added between the pan's back and addPanFront().
class Stove {
public:
    struct Layout {
        Point stove;
        Point stoveSwitch;
        Point pan;
        float scale = 1;
    };

    /// Adds the stove, its flame and its switch, and the back of the pan.
    Stove(CookingStep& step, const Layout& layout, std::uint8_t switchOpacity);

    /// A sprite of the pan's size, `offset` from the pan's own point.
    Sprite* addToPan(std::string_view file, Point offset = {}) const;
    /// Hidden until the oil is hot.
    Node* addOilParticle() const;
    void addPanFront();

    Sprite* switchSprite() const { return stoveSwitch; }
    /// Both press the switch and leave it at the given opacity.
    void switchOn(std::uint8_t switchOpacity);
    void switchOff(std::uint8_t switchOpacity);
    /// Of the stove, the flame and the pan.
    void setOpacity(std::uint8_t opacity) const;

private:
    void press(std::uint8_t switchOpacity) const;

    CookingStep& step;
    Layout layout;
    Sprite* stove;
    Sprite* stoveFire;
    Sprite* stoveSwitch;
    Sprite* panBack;
    Sprite* panFront = nullptr;
    EffectId stoveSoundId = 0;
};

}  // namespace game
