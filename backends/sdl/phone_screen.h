#pragma once

#include <SDL.h>

#include <optional>

#include "engine/geometry.h"

namespace sdl {

/// The shape of the phone that the game was laid out for, a tall one's 3:5. At this size the pictures show one to one.
constexpr engine::Size kPhoneScreen{768, 1280};

/// Where a window shows the phone's screen: the largest rectangle of its shape that fits, centred, in whole pixels
/// counted from the top left. The rest of the window stays black.
SDL_Rect phoneScreenIn(engine::Size window);
/// The rectangle's size.
engine::Size sizeOf(const SDL_Rect& rectangle);

/// From the design space, whose origin is at the bottom left, onto that rectangle of the window.
engine::Transform designToPixels(engine::Size design, const SDL_Rect& screen);

/// Where a position in the window is on the phone's screen.
struct Pointer {
    std::optional<engine::Point> point;  ///< in the design space or beyond it; none while the window has no area
    bool onScreen = false;               ///< rather than on the black round it
};
/// `position` is counted from the window's top left in the same units as `units`, the window's size: the units of
/// mouse positions, which on a high-density display are larger than its `pixels`. `design` is the design space's size.
Pointer pointerAt(SDL_Point position, engine::Size units, engine::Size pixels, engine::Size design);

}  // namespace sdl
