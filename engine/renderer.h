#pragma once

#include "engine/assets.h"
#include "engine/draw_list.h"

namespace engine {

/// The seam to whatever draws.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// The image may soon be drawn: a chance to decode it ahead of time. It lives until imageClosed().
    virtual void imageOpened(const Image& image) = 0;
    virtual void imageClosed(const Image& image) = 0;
    /// Draws the list on black, its design space stretched over the whole surface.
    virtual void draw(const DrawList& list) = 0;
};

/// For running without a window.
class BlindRenderer : public Renderer {
public:
    void imageOpened(const Image&) override {}
    void imageClosed(const Image&) override {}
    void draw(const DrawList&) override {}
};

}  // namespace engine
