#pragma once

#include <unordered_map>
#include <vector>

#include "backends/sdl/decoder.h"
#include "backends/sdl/window.h"
#include "engine/renderer.h"

namespace sdl {

/// Draws in a window, which must outlive it. Showing the finished frame is the window's business.
class Renderer : public engine::Renderer {
public:
    explicit Renderer(const Window& window);

    void imageOpened(const engine::Image& image) override;
    void imageClosed(const engine::Image& image) override;
    /// Throws AssetError on meeting a damaged image.
    void draw(const engine::DrawList& list) override;

    std::size_t openImages() const { return pictures_.size(); }
    /// The size of the open images' pixels, counting those that the decoder has yet to reach.
    std::size_t decodedBytes() const;
    bool isDecoding() const { return decoder_.isBusy(); }

private:
    using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

    /// Has its job until it is first drawn, and its texture from then on.
    struct Picture {
        Decoder::Job job;
        Texture texture;
    };

    SDL_Texture* textureOf(const engine::Image& image);
    void addToBatch(const engine::Quad& quad, const engine::Transform& toPixels);
    void drawBatch(const engine::Image* image);

    const Window& window_;
    SDL_Renderer* target_;
    bool premultiplies_;  ///< false where the target has no blend mode for it
    Decoder decoder_;
    std::unordered_map<const engine::Image*, Picture> pictures_;
    std::vector<SDL_Vertex> batch_;  ///< consecutive quads of one image
    std::vector<int> triangles_;     ///< the corners of a full batch's triangles; never changes
};

}  // namespace sdl
