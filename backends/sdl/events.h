#pragma once

#include "backends/sdl/audio.h"
#include "backends/sdl/window.h"
#include "engine/engine.h"

namespace sdl {

/// Passes the waiting events on to the engine, silencing the audio while the window is minimised. While the engine's
/// frames are stopped it sleeps until there is an event. Closing the window quits.
void deliverEvents(const Window& window, Audio& audio, engine::Engine& engine);

}  // namespace sdl
