#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/duration.h"
#include "engine/geometry.h"

/// How to play the game, as data. It shares no number with the scenes, so that it can check them.
/// Points are in the space of the scene's layer.
namespace walkthrough {

using engine::Duration;
using engine::Point;
using namespace std::chrono_literals;

/// Where a drag ends.
struct Target {
    Point finger;
    std::optional<float> reach;  ///< how far off on either axis still hits; none among overlapping places

    /// For a tool whose probe goes at this offset from the finger.
    constexpr Target probed(Point offset) const { return {finger - offset, reach}; }
};

/// A hidden drop box, by its scale and the probe's.
constexpr Target box(Point centre, float scale = 3, float probeScale = 1) {
    constexpr float kHalfSide = 36;
    return {centre, kHalfSide * (scale + probeScale)};
}

/// A sound that follows a tap or a drop.
struct Cue {
    std::string_view file;
    Duration after;
};
using Cues = std::vector<Cue>;

constexpr Cue click(Duration after) {
    return {"Click7.mp3", after};
}
constexpr Cue praise(Duration after) {
    return {"ParticleSound2.mp3", after};
}
constexpr Cue kSalt{"SaltSound.mp3", 0.5s};
constexpr Cue kPowder{"pwdersound.mp3", 0.5s};
constexpr Cue kWater{"water.mp3", 0.5s};
constexpr Cue kStove{"StoveSound.mp3", 0s};

/// What comes of a drag that is released off its target.
struct Miss {
    Duration rearmed = 0.8s;
    std::optional<Point> from;  ///< if it is not picked where it was before
    std::optional<Point> hint;  ///< if its hint does not start where it did before
};

struct Gesture {
    enum class Kind { tap, drag, stir };

    Kind kind;
    Duration armed;             ///< after the tap or drop before it; the first, after its scene starts
    std::string picture;        ///< what the finger lands on
    Point from;                 ///< where the finger lands
    std::optional<Point> hint;  ///< where the hint hand starts
    Target to;
    Cues cues;
    Miss miss;
    std::string_view answer = "effect Click4.mp3";  ///< the event which shows that the touch was accepted
};
using Gestures = std::vector<Gesture>;

/// A tap that no hint points at.
Gesture button(Duration armed, std::string picture, Point at);
Gesture tap(Duration armed, std::string picture, Point at, Point hint, Cues cues = {});
Gesture drag(Duration armed, std::string picture, Point from, Point hint, Target to, Cues cues, Miss miss = {});
Gesture stir(Duration armed, Point from, Point hint, Target bowl, Cues cues);
/// The same gesture, with another `answer`.
Gesture answeredBy(std::string_view event, Gesture gesture);

Gestures& operator+=(Gestures& gestures, const Gestures& more);
Gestures operator+(Gestures gestures, const Gestures& more);

/// One scene, from its start to the start of the next. Its end is timed from its last tap or drop.
struct Step {
    std::string_view scene;
    Gestures gestures;
    Duration end = 2.5s;
    std::optional<Duration> confetti = 1.5s;
};
using Steps = std::vector<Step>;

}  // namespace walkthrough
