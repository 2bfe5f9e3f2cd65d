#pragma once

#include <optional>

#include "game/cooking/colander.h"
#include "game/cooking/plate.h"
#include "game/cooking/stove.h"

namespace game {

struct Frying {
    struct PlateEntry {
        Scale scale = 1;
        Duration delay = 0.5s;
        Point rest;
        bool announced = true;  ///< lands with a sound
    };

    Stove::Layout stove;
    std::string_view rawBall;
    std::vector<std::string> fryingFrames;  ///< played five times over; the last is the fried ball
    std::string_view fullColander;
    Points places = threePlaces();
    PlateEntry firstPlate;
    PlateEntry secondPlate;
    Points platePositions;
    Points plateSlots;
    Colander::Layout colander;
    BallPraise ballPraise;
};

/// Stove on; each ball goes into the pan, fries, and is lifted out and served with the colander; stove off.
/// Its hints: 1 the switch, 2 a ball to the pan, 3 the colander to the pan, 4 the colander to the plate.
class FryingStep : public CookingStep {
protected:
    FryingStep(const StepFrame& frame, const Frying& frying);

    /// The stove has just been switched off.
    virtual void allFried() { finish(); }

    const Node* colanderSprite() const { return colander->sprite(); }

private:
    void setBackground(const Frying& frying);
    void addGestures(const Frying& frying);
    void switchOn();
    void fry();
    void liftOut();
    void serve();
    void switchOff();

    std::vector<std::string> fryingFrames;
    Stove stove;
    Sprite* oil = nullptr;
    Sprite* panBall = nullptr;
    Node* oilParticle = nullptr;
    Plate firstPlate;
    Plate secondPlate;
    Sprite* heldBall = nullptr;
    std::optional<Colander> colander;
    PlateSlots plateSlots;

    StoveState stoveState = StoveState::cooking;
    bool colanderFull = false;
    std::size_t ballsServed = 0;
    EffectId oilSoundId = 0;
};

}  // namespace game
