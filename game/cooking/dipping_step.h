#pragma once

#include "game/cooking/mixing_bowl.h"
#include "game/cooking/plate.h"
#include "game/cooking/pours.h"
#include "game/cooking/spoon.h"

namespace game {

struct Dipping {
    struct Entry {
        Point start;
        Point rest;
    };

    float propScale = 1;  ///< of the bowl, the stirring spoon and the plates
    Point bowl;
    bool frontCoversSpoon = false;

    Entry bigSpoonIcon;
    Point bigSpoonStart;
    Point bigSpoonFillStart = bigSpoonStart;
    Look bigSpoonLook;
    Point fall;
    SpoonPour flourPour;  ///< the spoon comes to its home

    Point jugStart;
    JugPour jugPour;  ///< and so does the jug

    Entry mixingSpoonIcon;
    Point mixingSpoonHome;

    std::string_view plainBall;
    std::string_view coatedBall;
    Point aboveBatter;
    Point inBatter;
    Entry firstPlate;
    Entry secondPlate;
    Points platePositions;
    Point plateSlot;
    BallPraise ballPraise;
};

/// Flour and water are stirred into a batter, and three balls are dipped in it. A step calls setBowl(), then
/// setTools(). Its hints: 1 the flour, 2 the jug, 3 the stirring spoon, 4 a ball to the bowl, 5 the ball to the plate.
class DippingStep : public CookingStep {
protected:
    DippingStep(const StepFrame& frame, Dipping dipping);

    void setBowl();
    /// Adds everything else and brings the first tools in.
    void setTools();
    /// The third ball is on the second plate.
    virtual void allDipped() { finish(); }
    void clearBowlAway() const;

    Plate firstPlate;
    Plate secondPlate;
    PlateSlots plateSlots;

private:
    void setBatterTools();
    void setPlates();
    void bringPlates();
    void dip();
    void ballPlaced();

    Dipping dipping;
    MixingBowl bowl;
    Sprite* bowlFlour = nullptr;
    Sprite* bowlWater = nullptr;
    Sprite* dippedBall = nullptr;
    Sprite* bowlBatter = nullptr;
    Sprite* heldBall = nullptr;

    bool dippedBallReady = false;
    std::size_t ballsPlaced = 0;
};

}  // namespace game
