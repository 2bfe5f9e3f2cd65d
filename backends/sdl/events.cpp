#include "backends/sdl/events.h"

#include "backends/sdl/phone_screen.h"

namespace sdl {
namespace {

Pointer pointerIn(const Window& window, int x, int y) {
    return pointerAt({x, y}, window.size(), window.sizeInPixels(), engine::visibleSize());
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
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // A touch that begins on the black round the screen is no touch; one that strays there goes on.
            if (const Pointer pointer = pointerIn(window, event.button.x, event.button.y); pointer.onScreen) {
                input.touchDown(*pointer.point);
            }
            break;
        case SDL_MOUSEMOTION:
            if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
            if (const Pointer pointer = pointerIn(window, event.motion.x, event.motion.y); pointer.point) {
                input.touchMove(*pointer.point);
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
