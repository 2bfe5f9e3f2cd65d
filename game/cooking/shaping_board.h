#pragma once

#include <array>

#include "game/cooking/plate.h"

namespace game {

/// The hand that rolls whatever lies on the board, a little at each tap.
struct Rolling {
    using Path = std::array<Point, 4>;  ///< one roll, 0.2 s from point to point

    Point hand;
    Point extraHand{98, -22};  ///< the forearm, in the hand's own space
    Path path;
    Path lastPath = path;
    int taps = 4;
    int tapHint = 2;
    int ballHint = 3;
};

/// A plateful of balls goes over the board once more, each to be rolled in what lies there.
struct Coating {
    Plate from;
    Points platePositions;
    int plateHint;
    Plate to;
    Point ballHome;
};

/// A ball on the board is rolled with taps and then taken to a plate.
class ShapingBoard {
public:
    /// Adds the carried ball and the hand.
    ShapingBoard(CookingStep& step, Sprite* boardBall, PlateSlots slots, const Rolling& rolling);

    /// From now on a rolled ball looks like the plate's own and goes to that plate; `placed` is told how many have.
    void rollFor(const Plate& plate, Point ballHome, std::function<void(std::size_t ballsPlaced)> placed);
    /// The same, for balls that come from another plate. The last of them ends the step.
    void coat(const Coating& coating);
    void offerHand(Duration delay) const;

private:
    void roll();
    void takeBallFromPlate() const;

    CookingStep& step;
    Rolling rolling;
    PlateSlots plateSlots;
    Sprite* boardBall;
    Sprite* heldBall;
    Sprite* rollingHand;
    Sprite* extraHand;

    const Sprite* receivingDish = nullptr;
    std::string rolledFile;
    int rollTapCount = 0;
    bool ballReady = false;
    std::size_t ballsPlaced = 0;
};

}  // namespace game
