#pragma once

#include <SDL.h>

#include <vector>

#include "figures.h"

namespace speed {

/// What one call of SDL_RenderGeometry() was given.
struct Batch {
    SDL_Texture* texture;
    std::vector<SDL_Vertex> corners;
    std::vector<int> triangles;
};

/// Listens in on the renderer's calls to SDL, which the linker sends through sdl_tap.cpp. The back end is the very one
/// that the game is linked with.
struct SdlTap {
    Milliseconds timeInside{};
    std::size_t largestUpload = 0;          ///< in bytes
    std::vector<Batch>* batches = nullptr;  ///< where to copy what is drawn, if anywhere
};

inline SdlTap sdlTap;

}  // namespace speed
