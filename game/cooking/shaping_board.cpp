/*
 * Lets a ball on the board be rolled by counted taps and then dragged to a plate. offerHand() arms
 * the hand, roll() handles each tap, and the last one sets `ballReady`, which lets the drag begin
 * until the ball is placed. Callbacks keep `this`, so a board must not be moved or copied once it
 * is built.
 */
#include "game/cooking/shaping_board.h"

#include "game/cooking/moves.h"

namespace game {
namespace {

Action along(const Rolling::Path& path) {
    return sequence(moveTo(0.2s, path[0]), moveTo(0.2s, path[1]), moveTo(0.2s, path[2]), moveTo(0.2s, path[3]));
}

}  // namespace

// Members are initialised in the order of their declaration, which has rollingHand before
// extraHand, its child.
ShapingBoard::ShapingBoard(CookingStep& step, Sprite* boardBall, PlateSlots slots, const Rolling& rolling)
    : step(step),
      rolling(rolling),
      plateSlots(std::move(slots)),
      boardBall(boardBall),
      heldBall(step.addSprite(boardBall->imageFile(), kParked)),
      rollingHand(step.addSprite("hintHand.png", rolling.hand, {.opacity = kHidden})),
      extraHand(rollingHand->add<Sprite>("ExtraHand.png")) {
    extraHand->position = rolling.extraHand;
    extraHand->opacity = kHidden;
    step.addTap(rollingHand, kArmed, [this] { roll(); });
}

void ShapingBoard::offerHand(Duration delay) const {
    rollingHand->run(step.offer(delay, rolling.tapHint));
    extraHand->run(after(delay, appear()));
}

void ShapingBoard::roll() {
    step.acceptTouch();
    // The tap was registered for kArmed, so the hand takes no further tap until offer() arms it
    // again.
    rollingHand->opacity = kBusy;
    // With 4 taps, the first three follow `path` and offer the hand again; the fourth resets the
    // count and follows `lastPath`.
    if (++rollTapCount < rolling.taps) {
        const auto takeShape = [this] { boardBall->setImage(rolledFile); };
        rollingHand->run(sequence(along(rolling.path), step.offer(0s, rolling.tapHint), call(takeShape)));
        return;
    }

    rollTapCount = 0;
    // Four moves of 0.2 s make 0.8 s, so the praise comes as the last roll ends.
    step.praiseAfter(0.8s);
    const auto uncoverBall = [this] {
        extraHand->opacity = kHidden;
        // Set only after the hand has vanished, so the ball cannot be dragged from under it.
        ballReady = true;
    };
    rollingHand->run(sequence(along(rolling.lastPath), vanish(), call(uncoverBall), step.hint(rolling.ballHint)));
}

void ShapingBoard::rollFor(const Plate& plate, Point ballHome, std::function<void(std::size_t)> placed) {
    receivingDish = plate.dish;
    // The plate must have at least one ball, as the first one's picture is what a roll produces.
    rolledFile = plate.balls.front()->imageFile();
    ballsPlaced = 0;
    // Each drag remembers its own dish, so a later call with another plate shuts the drags of
    // earlier ones.
    const auto isReady = [this, dish = plate.dish] { return ballReady && receivingDish == dish; };
    step.addDrag(placingDrag(step, {boardBall, heldBall, ballHome, plate, plateSlots, isReady}),
                 [this, placed = std::move(placed)] {
                     ballReady = false;
                     placed(++ballsPlaced);
                 });
}

void ShapingBoard::coat(const Coating& coating) {
    addBallDrags(step, {coating.from, heldBall, coating.platePositions, [this] { takeBallFromPlate(); }});
    // `coating` is copied because this runs long after the caller's argument is gone. With three
    // balls, the first two arm the source plate again and the third finishes the step.
    rollFor(coating.to, coating.ballHome, [this, coating](std::size_t coated) {
        if (coated == coating.to.balls.size()) return step.finish();
        coating.from.dish->opacity = kArmed;
        step.showHint(coating.plateHint);
    });
}

void ShapingBoard::takeBallFromPlate() const {
    step.praiseAfter(0s);
    boardBall->setImage(heldBall->imageFile());
    boardBall->opacity = kShown;
    boardBall->run(scaleTo(0.2s, scaled(1)));
    offerHand(0.5s);
}

}  // namespace game
