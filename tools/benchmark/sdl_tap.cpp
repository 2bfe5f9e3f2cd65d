/*
 * Stands between the renderer and SDL: each wrapped call is passed on unchanged, and the time
 * spent in it is added to sdlTap.timeInside, so that a benchmark can subtract SDL's share from a
 * frame. On the way, sdlTap also learns the size of new textures and, on request, what is drawn.
 * Whoever measures must reset these fields, for they only grow here.
 */
#include "sdl_tap.h"

#include <algorithm>

// The linker's --wrap sends our calls of a function to its __wrap_ name, and keeps the function under its __real_ name.
#define TAP(call)                                             \
    decltype(SDL_##call) real##call asm("__real_SDL_" #call); \
    decltype(SDL_##call) tapped##call asm("__wrap_SDL_" #call)

namespace speed {
namespace {

auto timed(auto* function, auto... arguments) {
    struct Stopwatch {
        Clock::time_point start = Clock::now();
        // A destructor stops the watch after the call has returned, so one template serves
        // functions with a result and void ones alike.
        ~Stopwatch() { sdlTap.timeInside += Clock::now() - start; }
    } const stopwatch;
    return function(arguments...);
}

}  // namespace

TAP(CreateTexture);
SDL_Texture* tappedCreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int width, int height) {
    // Counts a texture at its full size when it is made: 100 by 50 at 4 bytes a pixel is 20000.
    sdlTap.largestUpload = std::max<std::size_t>(sdlTap.largestUpload, width * height * SDL_BYTESPERPIXEL(format));
    return timed(realCreateTexture, renderer, format, access, width, height);
}

TAP(UpdateTexture);
int tappedUpdateTexture(SDL_Texture* texture, const SDL_Rect* area, const void* pixels, int pitch) {
    return timed(realUpdateTexture, texture, area, pixels, pitch);
}

TAP(DestroyTexture);
void tappedDestroyTexture(SDL_Texture* texture) {
    timed(realDestroyTexture, texture);
}

TAP(RenderClear);
int tappedRenderClear(SDL_Renderer* renderer) {
    return timed(realRenderClear, renderer);
}

TAP(RenderGeometry);
int tappedRenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* corners, int cornerCount,
                         const int* triangles, int indexCount) {
    // Copied, as the arrays are the caller's, and before the stopwatch starts, so copying is not
    // counted as SDL's time.
    if (sdlTap.batches) {
        sdlTap.batches->push_back({texture, {corners, corners + cornerCount}, {triangles, triangles + indexCount}});
    }
    return timed(realRenderGeometry, renderer, texture, corners, cornerCount, triangles, indexCount);
}

TAP(RenderPresent);
void tappedRenderPresent(SDL_Renderer* renderer) {
    timed(realRenderPresent, renderer);
}

}  // namespace speed
