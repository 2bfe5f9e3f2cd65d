#pragma once

#include <SDL.h>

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

}  // namespace sdl
