#pragma once

#include <functional>

#include "tools/headless/script.h"
#include "tools/walkthrough/gesture.h"

namespace walkthrough {

/// How long a scene takes to fade or slide in. It hears no touch until then.
constexpr Duration kTransition = 1s;
/// How many moves over the bowl finish a stirring.
constexpr int kStirMoves = 124;
/// On the screen, and out of reach of every target.
constexpr Point kAloft{384, 900};

/// Performs gestures with one finger, by the clock alone: it never looks at the game.
/// Its times count from its mark, which is the last tap or drop, or the start of the scene.
class Player {
public:
    /// Hands each command to `act`. The banner's height is given as a share of the window's.
    explicit Player(std::function<void(const headless::Command&)> act, float bannerShare = 0);
    /// Plays the game itself. Time that passes there without the player is not counted.
    explicit Player(headless::Game& game, float bannerShare = 0);

    /// From the frame in which the step's scene starts to the frame in which the next one does, without delay.
    void play(const Step& step);
    /// Starts in the very frame in which the gesture is armed, or at once if that has passed.
    void perform(const Gesture& gesture);
    /// What is left of a gesture after the press. The finger jumps to its target, so that the drop's frame is known.
    void complete(const Gesture& gesture);
    /// Circles over the bowl.
    void stir(Target bowl, int moves);

    // Each takes a frame, and none moves the mark. A finger that is still down lifts before it presses or waits.
    void press(Point point);
    void move(Point point);
    void lift();

    void waitUntil(Duration sinceMark);
    void mark() { sinceMark_ = {}; }
    Duration sinceMark() const { return sinceMark_; }

    Point toScreen(Point point) const { return {point.x, 100 + point.y * squeeze_}; }

private:
    void touch(headless::Command::Kind kind, Point point = {});

    std::function<void(const headless::Command&)> act_;
    float squeeze_;
    Duration sinceMark_;
    bool fingerDown_ = false;
    float stirAngle_ = 0;  ///< in radians
};

}  // namespace walkthrough
