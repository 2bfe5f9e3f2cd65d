#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct Image;

/// Multiplies an image's own colours. Not premultiplied.
struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t opacity = 255;

    /// White, with a share (0 to 1) of the opacity.
    static Colour faded(std::uint8_t opacity, float share);
};

/// A part of an image, in shares of its width and height from its top left corner. Left beyond right mirrors it.
struct Region {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;
};

struct Quad {
    const Image* image = nullptr;  ///< none: plain colour
    Region region;
    Colour colour;
    std::array<Point, 4> corners;  ///< where the region's bottom left, bottom right, top right and top left land
};

/// One frame's picture: quads from back to front, in the design space.
class DrawList {
public:
    DrawList();

    /// Starts a frame. The list keeps its memory.
    void clear(Size designSize);
    /// Quads that lie wholly outside this box are left out from now on.
    void cullTo(const Box& view) { view_ = view; }
    /// Adds the rectangle `box`, taken to the screen by `toScreen`, unless it cannot be seen.
    void add(const Image* image, const Region& region, Colour colour, const Box& box, const Transform& toScreen);

    Size designSize() const { return designSize_; }
    std::span<const Quad> quads() const { return quads_; }

private:
    Size designSize_;
    Box view_;
    std::vector<Quad> quads_;
};

}  // namespace engine
