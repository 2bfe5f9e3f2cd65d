/*
 * Builds the gestures that the recipe tables list, leaving the fields a kind does not need at
 * their defaults, and joins lists of them.
 */
#include "tools/walkthrough/gesture.h"

#include <utility>

namespace walkthrough {

Gesture button(Duration armed, std::string picture, Point at) {
    return {Gesture::Kind::tap, armed, std::move(picture), at};
}

Gesture tap(Duration armed, std::string picture, Point at, Point hint, Cues cues) {
    return {Gesture::Kind::tap, armed, std::move(picture), at, hint, {}, std::move(cues)};
}

Gesture drag(Duration armed, std::string picture, Point from, Point hint, Target to, Cues cues, Miss miss) {
    return {Gesture::Kind::drag, armed, std::move(picture), from, hint, to, std::move(cues), miss};
}

// The finger circles 100 further along y than the bowl's centre: for a bowl at {384, 465} it goes
// round {384, 565}, with the reach unchanged.
Gesture stir(Duration armed, Point from, Point hint, Target bowl, Cues cues) {
    return {Gesture::Kind::stir, armed, "r1_panelTool_8.png", from, hint, bowl.probed({0, -100}), std::move(cues)};
}

// Only a view of `event` is kept, so its text must outlive the gesture, as a literal does.
Gesture answeredBy(std::string_view event, Gesture gesture) {
    gesture.answer = event;
    return gesture;
}

Gestures& operator+=(Gestures& gestures, const Gestures& more) {
    gestures.insert(gestures.end(), more.begin(), more.end());
    return gestures;
}

Gestures operator+(Gestures gestures, const Gestures& more) {
    gestures += more;
    return gestures;
}

}  // namespace walkthrough
