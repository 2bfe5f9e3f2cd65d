#pragma once

#include <functional>

#include "engine/geometry.h"

/// What the engine that exists now offers to the game. On the engine's thread only, unless said otherwise.
namespace engine {

class Assets;
class Audio;
class Platform;
class SceneStack;

Assets& assets();
Audio& audio();
Platform& platform();
SceneStack& scenes();

/// The design size once it is set, before that the device's; nothing if there is no engine.
Size visibleSize();
/// Drawn evenly from the game's one Mersenne Twister; both ends included.
int randomNumber(int lowest, int highest);
/// Ends the frame loop.
void quit();
/// Has the task run at the start of a later frame. May be called on any thread, at any time.
void runOnEngineThread(std::function<void()> task);

}  // namespace engine
