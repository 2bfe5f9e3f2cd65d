#include "backends/sdl/events.h"

namespace sdl {
namespace {

engine::Point inDesignSpace(int x, int y, const Window& window) {
    const engine::Size from = window.size();
    const engine::Size to = engine::visibleSize();
    return {static_cast<float>(x) / from.width * to.width, (1 - static_cast<float>(y) / from.height) * to.height};
}

void deliver(const SDL_WindowEvent& event, const Window& window, Audio& audio, engine::Engine& engine) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            engine.enterBackground();
            audio.setSuspended(true);
            break;
        // A window that was maximised can be reported maximised or restored while it is still out of sight, and is
        // then only reported shown when it does come back.
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (window.isHidden()) break;
            audio.setSuspended(false);
            engine.enterForeground();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine.input().touchUp(); break;  // the button's release may never come
        default: break;
    }
}

// A touch screen needs nothing of its own: SDL reports the first finger, and no other, as the left button.
void deliver(const SDL_Event& event, const Window& window, Audio& audio, engine::Engine& engine) {
    engine::Input& input = engine.input();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                input.touchDown(inDesignSpace(event.button.x, event.button.y, window));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) {
                input.touchMove(inDesignSpace(event.motion.x, event.motion.y, window));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.touchUp();
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) input.releaseKey(engine::Key::back);
            break;
        case SDL_WINDOWEVENT: deliver(event.window, window, audio, engine); break;
        case SDL_QUIT: engine::quit(); break;
        default: break;
    }
}

}  // namespace

void deliverEvents(const Window& window, Audio& audio, engine::Engine& engine) {
    if (!engine.framesRunning()) SDL_WaitEvent(nullptr);
    for (SDL_Event event; SDL_PollEvent(&event);) deliver(event, window, audio, engine);
}

}  // namespace sdl
