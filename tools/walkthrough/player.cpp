/*
 * Turns gestures into down, move, up and wait commands, and keeps time by adding up what it has
 * sent: a frame for each touch, and its own length for each wait. The count restarts when a step
 * begins and when a gesture is complete, which is why a gesture's times are relative to the one
 * before it. The finger stays down after a gesture, and the next wait or press lifts it.
 */
#include "tools/walkthrough/player.h"

#include <cmath>
#include <utility>

#include "tools/headless/game.h"

namespace walkthrough {

using headless::Command;
using headless::kFrame;

Player::Player(std::function<void(const Command&)> act, float bannerShare)
    : act_(std::move(act)), squeeze_(0.8f - bannerShare) {}

Player::Player(headless::Game& game, float bannerShare)
    : Player([&game](const Command& command) { headless::play({command}, game); }, bannerShare) {}

void Player::play(const Step& step) {
    mark();
    waitUntil(kTransition);
    // The wait above does not restart the count, so the first gesture's time includes the
    // transition. One armed at 0s is pressed as soon as the transition is over.
    for (const Gesture& gesture : step.gestures) perform(gesture);
    waitUntil(step.end);
}

void Player::perform(const Gesture& gesture) {
    // The press adds the missing frame, which brings the count to `armed` exactly.
    waitUntil(gesture.armed - kFrame);
    press(gesture.from);
    complete(gesture);
}

void Player::complete(const Gesture& gesture) {
    switch (gesture.kind) {
        case Gesture::Kind::tap: break;
        case Gesture::Kind::drag:
            move(kAloft);
            move(gesture.to.finger);
            break;
        case Gesture::Kind::stir: stir(gesture.to, kStirMoves); break;
    }
    // The count restarts while the finger is still down, so the lift that follows is the first
    // frame counted.
    mark();
}

void Player::stir(Target bowl, int moves) {
    for (int count = 0; count < moves; ++count) {
        // At 0.2 radians a move, a round takes about 31 moves, and 124 moves make just under four
        // rounds. The angle carries over to the next stirring.
        stirAngle_ += 0.2f;
        move(bowl.finger + Point{60 * std::cos(stirAngle_), 20 * std::sin(stirAngle_)});
    }
}

void Player::press(Point point) {
    lift();
    fingerDown_ = true;
    touch(Command::Kind::down, point);
}

void Player::move(Point point) {
    touch(Command::Kind::move, point);
}

void Player::lift() {
    if (std::exchange(fingerDown_, false)) touch(Command::Kind::up);
}

void Player::waitUntil(Duration sinceMark) {
    // Lifting takes a frame and may use up the time that was left, so the count is compared again
    // below; without that, a zero or negative wait could be sent.
    if (sinceMark_ < sinceMark) lift();
    if (sinceMark_ >= sinceMark) return;
    act_({.kind = Command::Kind::wait, .time = sinceMark - sinceMark_});
    sinceMark_ = sinceMark;
}

void Player::touch(Command::Kind kind, Point point) {
    act_({.kind = kind, .point = toScreen(point)});
    sinceMark_ += kFrame;
}

}  // namespace walkthrough
