// Preloaded into a program, this ends it as soon as its first frame is drawn.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

void SDL_RenderPresent(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;  // reading it back waits for the drawing
    const int status = SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    std::fclose(stdout);  // stops the benchmark's clock: tearing down is no part of a launch
    std::_Exit(status);
}
