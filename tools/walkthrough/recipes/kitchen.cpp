/*
 * Works out where to touch tools and balls, and assembles the gesture sequences that several
 * recipes repeat. The public builders share two helpers: take() drags one ball off a plate, and
 * rollAndPlace() taps the hand over the board and carries the ball away. Each sequence is a flat
 * list in playing order, whose times count from the previous entry, so a builder often overwrites
 * the time of a first entry that follows something different. The lists of balls and places are
 * matched by index, without a check of their lengths.
 */
#include "tools/walkthrough/recipes/kitchen.h"

#include <algorithm>

namespace walkthrough {
namespace {

using engine::Size;

/// Where a spot of a picture lies, moved in from the left edge of the screen to leave room for a fingertip.
Point spotOf(Size picture, Point spot, Point position, Point anchor, engine::Scale scale, float angle = 0) {
    // The anchor is a fraction of the picture, and the spot is in its pixels. A 360 by 150
    // colander anchored at {0.5, 0.5} has its pivot at {180, 75}, so the spot {100, 60} lies {-80,
    // -15} from it before scaling.
    const Point pivot{anchor.x * picture.width, anchor.y * picture.height};
    const Point point = engine::Transform::placing(position, angle, scale)(spot - pivot);
    return {std::max(point.x, 24.0f), point.y};
}

std::vector<Point> ballsOn(Point plate, engine::Scale scale, std::vector<Point> places) {
    for (Point& place : places) place = spotOf({372, 180}, place, plate, {0.5f, 0.5f}, scale);
    return places;
}

Gesture take(const Supply& supply, std::size_t ball, Target to, Cues cues, Duration nextArmed = 0s) {
    // Only the first ball waits for the supply's own time; the later ones follow the previous drop
    // by `nextArmed`. A miss arms the ball again after 0.5s.
    return drag(ball == 0 ? supply.armed : nextArmed, supply.picture, supply.balls[ball], supply.hint, to,
                std::move(cues), {0.5s});
}

Gestures rollAndPlace(const Board& board, Duration handArmed, const std::string& ball, Target place) {
    constexpr Duration kRoll = 0.8s;
    constexpr Point kBackOfHand{80, 80};  // the middle of its picture is bare, since the arm curves round the ball
    // Needs at least one tap, as front() and back() are used below. With four taps and `handArmed`
    // at 2.8s, the taps fall 2.8s, 3.6s, 4.4s and 5.2s after the drop on the board, and the ball
    // can be taken at 6s.
    Gestures gestures(board.taps, tap(kRoll, "hintHand.png", board.hand + kBackOfHand, board.handHint));
    gestures.front().armed = handArmed;
    // Praise follows the last tap only, just as the ball is armed.
    gestures.back().cues = {praise(kRoll)};
    gestures.push_back(drag(kRoll, ball, board.ball, board.ballHint, place, {praise(0s)}));
    return gestures;
}

}  // namespace

Point spoonAt(Point position, Grip grip) {
    return spotOf({260, 130}, {64, 34}, position, grip.anchor, grip.scale, grip.angle);
}

Point bigSpoonAt(Point position, Grip grip) {
    return spotOf({400, 230}, {80, 70}, position, grip.anchor, grip.scale);
}

Point colanderAt(Point position, Grip grip) {
    return spotOf({360, 150}, {100, 60}, position, grip.anchor, grip.scale);
}

std::vector<Point> threeBallsOn(Point plate, engine::Scale scale) {
    return ballsOn(plate, scale, {{135, 134}, {257, 132}, {196, 86}});
}

std::vector<Point> sevenBallsOn(Point plate, engine::Scale scale) {
    return ballsOn(plate, scale, {{91, 146}, {171, 152}, {251, 145}, {90, 89}, {154, 99}, {213, 83}, {284, 89}});
}

Gestures infoCards(int count, Duration firstArmed) {
    // `count` must be at least 1, since the first card's time is replaced below.
    Gestures gestures(count, answeredBy("effect Click1.mp3", button(2.4s, "next.png", {700, 1000})));
    gestures.front().armed = firstArmed;
    return gestures;
}

Gestures shape(const Board& board, Point spoon, Point spoonHint, Point probe, const std::string& ball,
               const std::vector<Target>& places) {
    Gestures gestures;
    for (const Target& place : places) {
        gestures.push_back(drag(0.4s, kSpoon, spoon, spoonHint, board.target.probed(probe), {click(0s), praise(1.5s)}));
        gestures += rollAndPlace(board, 2.8s, ball, place);
    }
    // The first spoonful counts from the start of the scene, not from a ball put down, so it waits
    // longer than the 0.4s of the others. `places` must not be empty.
    gestures.front().armed = 2.9s;
    return gestures;
}

Gestures coat(const Supply& supply, const Board& board, const std::string& coated, const std::vector<Target>& places) {
    Gestures gestures;
    // The places set how many balls are coated, so the supply needs at least as many.
    for (std::size_t ball = 0; ball < places.size(); ++ball) {
        gestures.push_back(take(supply, ball, board.target, {praise(0s)}));
        gestures += rollAndPlace(board, 0.5s, coated, places[ball]);
    }
    return gestures;
}

Gestures dip(const Supply& supply, Target bowl, const std::string& dipped, Point above, Point hint, Target plate) {
    Gestures gestures;
    // Here the supply sets the count, and every ball ends on the same plate. A ball stays in the
    // bowl for 3s before it is lifted out from `above`.
    for (std::size_t ball = 0; ball < supply.balls.size(); ++ball) {
        gestures +=
            {take(supply, ball, bowl, {click(0s), praise(3s)}), drag(3s, dipped, above, hint, plate, {praise(0s)})};
    }
    return gestures;
}

Gestures fry(const Frying& frying) {
    // The empty colander is dropped here, and the full one is gripped at the same position, at
    // once. With no probe offset this is the pan itself.
    const Target scoop = frying.pan.probed(frying.probe);
    const auto colander = [&](Point position) { return colanderAt(position, frying.grip); };
    const auto flip = [&](Duration armed, Cues cues) {
        return tap(armed, "r1_v4_onbutton.png", frying.stoveSwitch, frying.switchHint, std::move(cues));
    };

    Gestures gestures{flip(1.3s, {kStove})};
    // Three gestures for each place, between the two flips of the switch: three places make 11
    // gestures, and seven make 23.
    for (std::size_t ball = 0; ball < frying.places.size(); ++ball) {
        gestures += {
            take(frying.supply, ball, frying.pan, {praise(0s), {"OilHotSound.mp3", 0s}}, 0.5s),
            drag(frying.colanderArmed, kColander, colander(frying.colander), frying.colanderHint, scoop, {click(0s)},
                 {0.5s}),
            drag(0s, frying.full, colander(scoop.finger), frying.fullHint, frying.places[ball], {praise(0s)},
                 {0.5s, colander(frying.fullRest), frying.fullRestHint}),
        };
    }
    // The stove goes off straight after the last drop, by the same touch that lit it, but with no
    // sound to follow.
    gestures.push_back(flip(0s, {}));
    return gestures;
}

}  // namespace walkthrough
