#pragma once

#include "backends/sdl/bitmap.h"
#include "backends/sdl/handles.h"
#include "engine/application.h"
#include "engine/geometry.h"

namespace sdl {

/// A surface to draw on: through OpenGL ES 2 with the attributes asked for, or failing that in any way there is.
class Window {
public:
    /// A resizable window of the shape of `largest`, smaller if the display needs it. Throws if there is no display.
    static Window onDisplay(const char* title, engine::Size largest, const engine::SurfaceAttributes& attributes);
    /// Needs no display, and shows nothing.
    static Window offscreen(engine::Size pixels, const engine::SurfaceAttributes& attributes);

    SDL_Renderer* renderer() const { return renderer_.get(); }
    /// In the units of mouse positions, which on a high-density display are larger than pixels.
    engine::Size size() const;
    engine::Size sizeInPixels() const;
    bool isHidden() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_HIDDEN) != 0; }

    /// What the task bar and the window switcher show for the window.
    void setIcon(Bitmap picture);
    /// Shows what has been drawn.
    void present() { SDL_RenderPresent(renderer()); }
    /// What has been drawn and not yet shown.
    Bitmap capture() const;

private:
    Window();

    void open(const char* title, engine::Size size, Uint32 flags, const engine::SurfaceAttributes& attributes);

    std::unique_ptr<Subsystem> video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

}  // namespace sdl
