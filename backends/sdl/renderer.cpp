/*
 * Draws a list of quads as batches of triangles, each batch sharing one image. An opened image
 * goes to the decoder at once; its first draw takes the bitmap, waiting or decoding if need be,
 * uploads it as a texture and lets the job go. The constructor settles whether the target accepts
 * the premultiplied blend, and pixels, tints and blend modes must all follow that one choice.
 */
#include "backends/sdl/renderer.h"

#include "backends/sdl/phone_screen.h"

namespace sdl {
namespace {

constexpr int kCornersInFullBatch = 4 * 2048;

// Adds the source as it is to the target times (1 - source alpha), so colours must come already
// multiplied.
SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

Renderer::Renderer(const Window& window)
    : window_(window),
      target_(window.renderer()),
      premultiplies_(SDL_SetRenderDrawBlendMode(target_, premultipliedBlend()) == 0),
      decoder_(premultiplies_ ? premultiply : bleedEdges) {
    // Quads without an image are blended by the target's own mode, not by a texture's.
    if (!premultiplies_) SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    batch_.reserve(kCornersInFullBatch);
    // Indices for every quad of a full batch: the second quad, with first = 4, gets 7, 4, 5 and 7,
    // 5, 6.
    for (int first = 0; first < kCornersInFullBatch; first += 4) {
        // Cut from top left to bottom right: only then does the software renderer see a rectangle, and filter it.
        for (const int corner : {3, 0, 1, 3, 1, 2}) triangles_.push_back(first + corner);
    }
}

void Renderer::imageOpened(const engine::Image& image) {
    pictures_[&image].job = decoder_.decode(image);
}

// Dropping the job also cancels a decoding that has not begun, as the decoder's queue holds it
// weakly.
void Renderer::imageClosed(const engine::Image& image) {
    pictures_.erase(&image);
}

void Renderer::draw(const engine::DrawList& list) {
    SDL_SetRenderDrawColor(target_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(target_);  // the whole window, bars included

    const SDL_Rect screen = phoneScreenIn(window_.sizeInPixels());
    SDL_RenderSetClipRect(target_, &screen);  // what lies beyond the design space stays off the bars
    const engine::Transform toPixels = designToPixels(list.designSize(), screen);
    const engine::Image* image = nullptr;
    // A draw that threw may have left quads behind.
    batch_.clear();
    for (const engine::Quad& quad : list.quads()) {
        // Only neighbours in the list are joined, which keeps the drawing order. At the first quad
        // the batch is empty and drawBatch does nothing.
        if (quad.image != image || batch_.size() == kCornersInFullBatch) drawBatch(image);
        image = quad.image;
        addToBatch(quad, toPixels);
    }
    drawBatch(image);
}

std::size_t Renderer::decodedBytes() const {
    std::size_t pixels = 0;
    for (const auto& [image, picture] : pictures_) {
        pixels += static_cast<std::size_t>(image->size.width * image->size.height);
    }
    return pixels * sizeof(Pixel);
}

SDL_Texture* Renderer::textureOf(const engine::Image& image) {
    auto& [job, texture] = pictures_.at(&image);
    if (texture) return texture.get();

    // The texture first, since the decoder may still be at work.
    Texture made(SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                   static_cast<int>(image.size.width), static_cast<int>(image.size.height)));
    const Bitmap& bitmap = job->get();
    if (!made || SDL_UpdateTexture(made.get(), nullptr, bitmap.pixels.data(), bitmap.bytesPerRow()) != 0) {
        throw engine::AssetError(image.file, SDL_GetError());
    }
    // Stored only once it is filled: until then the job stays, so a damaged image throws again at
    // the next draw.
    texture = std::move(made);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture.get(), premultiplies_ ? premultipliedBlend() : SDL_BLENDMODE_BLEND);
    job.reset();
    return texture.get();
}

void Renderer::addToBatch(const engine::Quad& quad, const engine::Transform& toPixels) {
    Pixel tint{quad.colour.red, quad.colour.green, quad.colour.blue, quad.colour.opacity};
    if (premultiplies_) tint = premultiplied(tint);

    const auto [left, top, right, bottom] = quad.region;
    // The order must match quad.corners and the index pattern: bottom left, bottom right, top
    // right, top left.
    const std::array<SDL_FPoint, 4> inImage{{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
    for (std::size_t corner = 0; corner < inImage.size(); ++corner) {
        const auto [x, y] = toPixels(quad.corners[corner]);
        batch_.push_back({{x, y}, {tint.red, tint.green, tint.blue, tint.alpha}, inImage[corner]});
    }
}

void Renderer::drawBatch(const engine::Image* image) {
    if (batch_.empty()) return;
    const int corners = static_cast<int>(batch_.size());
    SDL_Texture* const texture = image ? textureOf(*image) : nullptr;
    // Four corners make two triangles, so 3 quads are 12 corners and 18 indices.
    if (SDL_RenderGeometry(target_, texture, batch_.data(), corners, triangles_.data(), corners / 4 * 6) != 0) {
        throw Error("cannot draw");
    }
    batch_.clear();
}

}  // namespace sdl
