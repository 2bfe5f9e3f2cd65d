#pragma once

#include "backends/sdl/bitmap.h"
#include "backends/sdl/handles.h"
#include "engine/application.h"
#include "engine/geometry.h"

namespace sdl {

/// A surface to draw on: through OpenGL ES 2 with the attributes asked for, or failing that in any way there is.
class Window {
public:
    /// A resizable window of the shape of `largest`, of the size that `fittedToDisplay` gives on the first display, or
    /// of `largest` if the display's usable area is not known. Throws if there is no display.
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

/// The size of a first window of the shape of `largest`, in the units of mouse positions, on a display whose usable
/// area is `room`. It grows in whole steps of the least size of that shape (3 by 5 for a phone of 768 by 1280), so that
/// it keeps the shape to the pixel at any whole number of pixels to the unit: as many as fit in 0.9 of the room each
/// way, but at least one, and no more than make up `largest`, whose sides must be whole.
engine::Size fittedToDisplay(engine::Size largest, engine::Size room);

}  // namespace sdl
