/*
 * Turns rectangles into screen quads, kept from back to front in the order of the add() calls.
 * clear() opens a frame and resets the box that add() culls against, so a cullTo() lasts only
 * until the next clear().
 */
#include "engine/draw_list.h"

#include <cmath>

namespace engine {

Colour Colour::faded(std::uint8_t opacity, float share) {
    return {.opacity = static_cast<std::uint8_t>(std::lround(static_cast<float>(opacity) * share))};
}

DrawList::DrawList() {
    constexpr std::size_t kBusyFrame = 2048;  // quads: room enough that play never has to grow the list
    quads_.reserve(kBusyFrame);
}

void DrawList::clear(Size designSize) {
    designSize_ = designSize;
    view_ = Box::of(designSize);
    quads_.clear();
}

void DrawList::add(const Image* image, const Region& region, Colour colour, const Box& box, const Transform& toScreen) {
    if (colour.opacity == 0 || !toScreen.bounds(box).meets(view_)) return;
    const std::array corners{toScreen(box.min), toScreen({box.max.x, box.min.y}), toScreen(box.max),
                             toScreen({box.min.x, box.max.y})};
    // A box squeezed to no width or no height has two neighbouring corners in one spot and would
    // cover nothing.
    if (corners[0] != corners[1] && corners[0] != corners[3]) quads_.push_back({image, region, colour, corners});
}

}  // namespace engine
