#pragma once

#include "game/cooking/cooking_step.h"

namespace game {

using Points = std::vector<Point>;

/// Where the balls lie, from the plate's bottom left corner.
Points threePlaces();
Points sevenPlaces();

/// A plate with places. Each place has a ball, which is hidden while the place is free.
struct Plate {
    Sprite* dish = nullptr;  ///< armed while a ball may be taken
    std::vector<Sprite*> balls;
};

Plate addFullPlate(CookingStep& step, Point position, Scale scale, std::string_view ballFile, const Points& places);
Plate addEmptyPlate(CookingStep& step, Point position, Scale scale, std::string_view ballFile, const Points& places);

/// The unseen boxes that a ball must be brought to, one for each place of whichever plate receives it.
class PlateSlots {
public:
    PlateSlots() = default;
    PlateSlots(CookingStep& step, const Points& positions);

    /// The ball of the plate's first free place whose box the probe meets, if there is one.
    Sprite* placeUnderProbe(const Plate& plate) const;

private:
    const CookingStep* step = nullptr;
    std::vector<Sprite*> plateSlots;
};

/// Lets the player take any of a plate's balls to the drop area, one at a time.
struct BallPicking {
    Plate plate;
    Sprite* heldBall;       ///< what the finger carries
    Points platePositions;  ///< where a missed ball glides back to, by place
    Callback dropped;
};

void addBallDrags(CookingStep& step, const BallPicking& picking);

/// A finished ball, which the player takes from where it was made to a free place.
struct BallPlacing {
    Sprite* ball;
    Sprite* heldBall;  ///< takes on the ball's picture
    Point home;
    Plate plate;
    PlateSlots slots;
    std::function<bool()> isReady;
};

/// Its drop fills the place and praises.
Drag placingDrag(CookingStep& step, const BallPlacing& placing);

}  // namespace game
