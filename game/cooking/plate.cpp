/*
 * Fills and empties plates by hiding and showing balls that are all created at the start. A ball's
 * opacity is the only record of whether its place is free, and both the lookup of a free place and
 * the drags rely on it. A drag moves a separate held sprite, which borrows the ball's picture and
 * is parked afterwards.
 */
#include "game/cooking/plate.h"

#include "game/cooking/moves.h"

namespace game {

Points threePlaces() {
    return {{135, 134}, {257, 132}, {196, 86}};
}

Points sevenPlaces() {
    return {{91, 146}, {171, 152}, {251, 145}, {90, 89}, {154, 99}, {213, 83}, {284, 89}};
}

Plate addFullPlate(CookingStep& step, Point position, Scale scale, std::string_view ballFile, const Points& places) {
    Plate plate{step.addSprite("r1_plate.png", position, {.scale = scale, .opacity = kBusy})};
    for (const Point place : places) {
        // The balls are children of the dish, so they travel with it.
        plate.balls.push_back(plate.dish->add<Sprite>(ballFile));
        plate.balls.back()->position = place;
    }
    return plate;
}

Plate addEmptyPlate(CookingStep& step, Point position, Scale scale, std::string_view ballFile, const Points& places) {
    Plate plate = addFullPlate(step, position, scale, ballFile, places);
    for (Sprite* const ball : plate.balls) ball->opacity = kHidden;
    return plate;
}

PlateSlots::PlateSlots(CookingStep& step, const Points& positions) : step(&step) {
    for (const Point position : positions) plateSlots.push_back(step.addTarget(position, 2.5f));
}

Sprite* PlateSlots::placeUnderProbe(const Plate& plate) const {
    for (std::size_t place = 0; place < plateSlots.size(); ++place) {
        // Boxes and balls share an index, so the plate needs at least as many balls as there are
        // boxes.
        if (plate.balls[place]->opacity == kHidden && step->probeMeets(plateSlots[place])) return plate.balls[place];
    }
    return nullptr;
}

void addBallDrags(CookingStep& step, const BallPicking& picking) {
    Sprite* const heldBall = picking.heldBall;
    for (std::size_t place = 0; place < picking.plate.balls.size(); ++place) {
        Sprite* const ball = picking.plate.balls[place];
        const auto take = [=] {
            ball->opacity = kHidden;
            heldBall->setImage(ball->imageFile());
        };
        // The ball shows again after 0.5 s, just as the held copy lands; returnTime below must
        // match.
        const auto putBack = [=, home = picking.platePositions[place]] {
            heldBall->run(flyHome(0.5s, home));
            ball->run(after(0.5s, arm()));
        };
        // The gate is the whole dish, so picking one ball blocks the others. The check on the ball
        // itself shuts out places already emptied.
        step.addDrag({.gate = picking.plate.dish,
                      .grip = ball,
                      .carried = {heldBall},
                      .returnTime = 0.5s,
                      .allowed = [=] { return isArmed(ball); },
                      .picked = take,
                      .dropped = [=] { heldBall->position = kParked; },
                      .missed = putBack},
                     picking.dropped);
    }
}

Drag placingDrag(CookingStep& step, const BallPlacing& placing) {
    const auto place = [placing, &step] {
        // Relies on hasArrived having just found a place, and must run before the held ball is
        // parked.
        placing.slots.placeUnderProbe(placing.plate)->opacity = kShown;
        placing.heldBall->position = kParked;
        step.praiseBall();
    };
    // The ball is hidden while its copy is carried. After a miss the copy flies for 0.8 s, the
    // default returnTime, so the ball is back as it lands.
    return {.gate = placing.ball,
            .gateWhileHeld = kHidden,
            .carried = {placing.heldBall},
            .allowed = placing.isReady,
            .picked = [placing] { placing.heldBall->setImage(placing.ball->imageFile()); },
            .hasArrived = [placing] { return placing.slots.placeUnderProbe(placing.plate) != nullptr; },
            .dropped = place,
            .missed = [placing] { placing.heldBall->run(flyHome(0.8s, placing.home)); }};
}

}  // namespace game
