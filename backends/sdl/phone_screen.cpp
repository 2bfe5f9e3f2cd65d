/*
 * Maps between the window and the design space, for drawing and for the pointer alike. Both go
 * through phoneScreenIn and designToPixels, so a touch lands on what is drawn there.
 */
#include "backends/sdl/phone_screen.h"

#include <algorithm>
#include <cmath>

namespace sdl {

// The tighter side sets the scale: 1920 by 1080 gives min(2.5, 0.84375), so 648 by 1080 at x =
// 1272 / 2 = 636.
SDL_Rect phoneScreenIn(engine::Size window) {
    const float scale = std::min(window.width / kPhoneScreen.width, window.height / kPhoneScreen.height);
    const int width = static_cast<int>(std::lround(kPhoneScreen.width * scale));
    const int height = static_cast<int>(std::lround(kPhoneScreen.height * scale));
    return {static_cast<int>(window.width - width) / 2, static_cast<int>(window.height - height) / 2, width, height};
}

engine::Size sizeOf(const SDL_Rect& rectangle) {
    return {static_cast<float>(rectangle.w), static_cast<float>(rectangle.h)};
}

// The y axis is negated because the design space counts upwards and the window downwards: design
// (0, 0) lands on the rectangle's bottom left corner.
engine::Transform designToPixels(engine::Size design, const SDL_Rect& screen) {
    const float left = static_cast<float>(screen.x);
    const float bottom = static_cast<float>(screen.y + screen.h);
    return {{static_cast<float>(screen.w) / design.width, 0},
            {0, -static_cast<float>(screen.h) / design.height},
            {left, bottom}};
}

Pointer pointerAt(SDL_Point position, engine::Size units, engine::Size pixels, engine::Size design) {
    if (units.width <= 0 || units.height <= 0) return {};  // rather than a point made of NaNs
    const SDL_FPoint inPixels{static_cast<float>(position.x) * pixels.width / units.width,
                              static_cast<float>(position.y) * pixels.height / units.height};
    const SDL_Rect screen = phoneScreenIn(pixels);
    const SDL_FRect area{static_cast<float>(screen.x), static_cast<float>(screen.y), static_cast<float>(screen.w),
                         static_cast<float>(screen.h)};
    // The point is given even outside the rectangle, so that a drag can go on over the black.
    return {designToPixels(design, screen).undo({inPixels.x, inPixels.y}),
            SDL_PointInFRect(&inPixels, &area) == SDL_TRUE};
}

}  // namespace sdl
