#pragma once

#include "tools/walkthrough/gesture.h"

/// What the recipes' tables share.
namespace walkthrough {

Steps cheeseRoll();
Steps harabharaKabab();
Steps manchurian();
Steps potatoLollipop();

/// How a step holds a long-handled tool.
struct Grip {
    Point anchor;
    float scale = 1;
    float angle = 0;
};

constexpr const char* kSpoon = "r1_flour_spoon.png";
constexpr const char* kColander = "r1_v4_colander_bc.png";

// Where to touch a thing, given where it stands.

Point spoonAt(Point position, Grip grip = {{0.9f, 0.8f}});
Point bigSpoonAt(Point position, Grip grip);
Point colanderAt(Point position, Grip grip);
std::vector<Point> threeBallsOn(Point plate, engine::Scale scale = 1);
std::vector<Point> sevenBallsOn(Point plate, engine::Scale scale);

Gestures infoCards(int count, Duration firstArmed = 1.4s);

/// A plate whose balls are dragged off one by one. After the first, each is armed as the one before it is put down.
struct Supply {
    Duration armed;
    std::string picture;
    std::vector<Point> balls;
    Point hint;
};

struct Board {
    Target target;
    Point hand;
    Point handHint;
    Point ball;
    Point ballHint = handHint;
    int taps = 4;
};

/// For each place: a spoonful goes to the board, is rolled, and is put there.
Gestures shape(const Board& board, Point spoon, Point spoonHint, Point probe, const std::string& ball,
               const std::vector<Target>& places);
/// For each place: a ball goes to the board, is rolled in what lies there, and is put in that place.
Gestures coat(const Supply& supply, const Board& board, const std::string& coated, const std::vector<Target>& places);
/// Each ball goes into the batter, and from above the bowl to the plate.
Gestures dip(const Supply& supply, Target bowl, const std::string& dipped, Point above, Point hint, Target plate);

struct Frying {
    Point stoveSwitch;
    Point switchHint;
    Supply supply;
    Target pan;
    Duration colanderArmed;
    Grip grip;
    Point colander;
    Point colanderHint;
    Point probe;  ///< of the empty colander
    std::string full;
    Point fullHint;
    Point fullRest;  ///< where a miss leaves the full colander
    std::optional<Point> fullRestHint;
    std::vector<Target> places;
};

/// From switching the stove on to switching it off.
Gestures fry(const Frying& frying);

}  // namespace walkthrough
