/*
 * Turns sound names into asset paths for the backend, and numbers each effect one above the last.
 */
#include "engine/audio.h"

#include "engine/assets.h"
#include "engine/services.h"

namespace engine {

void Audio::playMusic(std::string_view file) {
    startMusic(assets().path(file));
}

EffectId Audio::play(std::string_view file, bool looping) {
    startEffect(++lastId_, assets().path(file), looping);
    return lastId_;
}

}  // namespace engine
