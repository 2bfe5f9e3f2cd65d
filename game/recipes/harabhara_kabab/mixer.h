#pragma once

#include "game/cooking/cooking_step.h"
#include "game/cooking/mixing_bowl.h"

namespace game {

/// The end of the kabab's first step: the spinach and the fried vegetables go into the jar, the lid goes on, the mixer
/// runs, and the green paste is poured into a bowl. Its hints: 11 and 12 the two plates, 13 the lid, 14 the button.
class Mixer {
public:
    /// Adds everything, unseen.
    explicit Mixer(CookingStep& step);

    void show();

private:
    /// A plate whose food is lifted off it into the jar.
    struct Portion {
        Sprite* plate;
        Sprite* carried;
        Sprite* inJar;
        Point plateRest;
        Point jarBottom;
        Point plateExit;
    };

    Sprite* addUnseen(std::string_view file, Point position) const;
    void addPortionDrag(const Portion& portion, const Callback& then) const;
    void addLidDrag() const;
    void switchOn();
    void switchOffAndPour();

    CookingStep& step;
    // In the order of drawing: the bowl first, so that the stream runs into it and not behind its far rim.
    MixingBowl bowl;
    Sprite* greenMix;
    Sprite* mixerShadow;
    Sprite* mixerBase;
    Sprite* jarBack;
    Sprite* jarSpinach;
    Sprite* jarVegetables;
    Sprite* mixerJar;  ///< the paste
    Sprite* jarFront;
    Sprite* jarLidShadow;  ///< arms the lid
    Sprite* jarLid;
    Node* juiceParticle;
    Sprite* mixerButton;  ///< unlit: starts the mixer; armed: stops it
    Sprite* leafPlate;
    Sprite* peasPlate;
    Sprite* friedMixPortion;
    Sprite* spinachPortion;

    EffectId mixerSoundId = 0;
};

}  // namespace game
