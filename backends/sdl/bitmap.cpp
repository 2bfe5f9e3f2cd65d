/*
 * Turns PNG data into RGBA pixels and back, and prepares pixels for filtered drawing. decodePng
 * gives colours not yet multiplied by alpha; premultiply or bleedEdges then changes them in place,
 * one or the other to suit the blending in use.
 */
#include "backends/sdl/bitmap.h"

#include <png.h>

#include <algorithm>

namespace sdl {

Bitmap decodePng(const engine::Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&png, image.png.data(), image.png.size())) {
        // Set between the two reads: the first finds the size, the second converts to this format.
        png.format = PNG_FORMAT_RGBA;
        Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
        if (png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr)) return bitmap;
    }
    throw engine::AssetError(image.file, std::string("the image is damaged: ") + png.message);
}

void savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width),
                  .height = static_cast<png_uint_32>(bitmap.height),
                  .format = PNG_FORMAT_RGBA};
    if (!png_image_write_to_file(&png, file.c_str(), 0, bitmap.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(file.string() + ": cannot be written: " + png.message);
    }
}

void premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        // Opaque pixels would come out unchanged. Red 200 at alpha 128 becomes (25600 + 127) / 255
        // = 100.
        if (pixel.alpha != 255) pixel = premultiplied(pixel);
    }
}

void bleedEdges(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            Pixel best = bitmap.at(x, y);
            if (best.alpha != 0) continue;
            for (int row = std::max(y - 1, 0); row < std::min(y + 2, bitmap.height); ++row) {
                for (int column = std::max(x - 1, 0); column < std::min(x + 2, bitmap.width); ++column) {
                    if (bitmap.at(column, row).alpha > best.alpha) best = bitmap.at(column, row);
                }
            }
            // Alpha stays 0, so a pixel filled here is never a source for the next, and colour
            // spreads by one pixel only.
            bitmap.at(x, y) = {best.red, best.green, best.blue, 0};
        }
    }
}

}  // namespace sdl
