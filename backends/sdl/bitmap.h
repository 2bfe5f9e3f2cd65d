#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "backends/sdl/huge_pages.h"
#include "engine/assets.h"

namespace sdl {

/// Laid out as SDL_PIXELFORMAT_RGBA32.
struct Pixel {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    std::uint8_t alpha;

    constexpr bool operator==(const Pixel&) const = default;
};

/// Rows of pixels, from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel, HugePages<Pixel>> pixels;

    Bitmap() = default;
    Bitmap(int across, int down) : width(across), height(down), pixels(static_cast<std::size_t>(across) * down) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    int bytesPerRow() const { return width * static_cast<int>(sizeof(Pixel)); }
};

/// Throws AssetError. On any thread.
Bitmap decodePng(const engine::Image& image);
void savePng(const Bitmap& bitmap, const std::filesystem::path& file);

// Filtering mixes the black of clear pixels into a sprite's edge. Either of these prevents that dark fringe.

/// For blending that takes colours as already multiplied by their alpha.
void premultiply(Bitmap& bitmap);
/// For ordinary blending: each clear pixel takes the colour of its most opaque neighbour.
void bleedEdges(Bitmap& bitmap);

constexpr Pixel premultiplied(Pixel pixel) {
    const auto share = [&](std::uint8_t colour) {
        return static_cast<std::uint8_t>((colour * pixel.alpha + 127) / 255);
    };
    return {share(pixel.red), share(pixel.green), share(pixel.blue), pixel.alpha};
}

}  // namespace sdl
