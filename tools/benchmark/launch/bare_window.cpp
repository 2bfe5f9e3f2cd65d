// The least that a program does to show a frame through SDL, in a window like the game's.

#include <SDL.h>

#include <cstdlib>

int main() {
    SDL_Rect display;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayUsableBounds(0, &display) != 0) return EXIT_FAILURE;
    const int height = display.h * 9 / 10;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* const window = SDL_CreateWindow("", 0, 0, height * 3 / 5, height, SDL_WINDOW_OPENGL);
    SDL_Renderer* const renderer = SDL_CreateRenderer(window, -1, 0);
    if (SDL_RenderClear(renderer) != 0) return EXIT_FAILURE;
    SDL_RenderPresent(renderer);
    SDL_Quit();
}
