/*
 * Plays one piece of music and any number of effects through SDL_mixer. Effects are decoded whole
 * into sounds_ and played on channels whose numbers are the indices of channels_. What the game
 * pauses and what the host suspends are stored apart, and applyPauses works out the mixer's state
 * from both. Without a device, files are still checked, but nothing plays and channels_ stays
 * empty.
 */
#include "backends/sdl/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/assets.h"

namespace sdl {
namespace {

constexpr int kBufferLength = 1024;  // samples: 23 ms from a tap to its click
constexpr int kForever = -1;
constexpr int kAllChannels = -1;

// Clamps, then rounds to the mixer's scale of 0 to 128: 0.3 gives 38.4, so 38.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

Audio::Audio()
    : hasDevice_(subsystem_.running() &&
                 Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferLength, nullptr, 0) == 0) {
    Mix_VolumeMusic(MIX_MAX_VOLUME);
}

Audio::~Audio() {
    // The music is freed while the mixer is still open. sounds_ goes only after this body, since
    // playing channels read its samples until the mixer closes.
    music_.reset();
    if (hasDevice_) Mix_CloseAudio();
    Mix_Quit();
}

void Audio::setSuspended(bool suspended) {
    suspended_ = suspended;
    applyPauses();
}

std::size_t Audio::decodedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [file, sound] : sounds_) bytes += sound.chunk.alen;
    return bytes;
}

void Audio::startMusic(const std::filesystem::path& file) {
    checkSound(file);
    if (!hasDevice_) return;
    music_.reset(Mix_LoadMUS(file.c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), kForever) != 0) {
        throw engine::AssetError(file.filename().string(), Mix_GetError());
    }
    // Lifts a pause left from the piece before, while applyPauses still holds the new one if the
    // host has suspended the audio.
    setMusicPaused(false);
}

void Audio::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

void Audio::startEffect(engine::EffectId id, const std::filesystem::path& file, bool looping) {
    Mix_Chunk& chunk = chunkOf(file);
    if (!hasDevice_) return;
    const int channel = freeChannel();
    // Also clears a pause left by the channel's last effect.
    channels_[channel] = {id};
    Mix_Volume(channel, effectsVolume_);
    Mix_PlayChannel(channel, &chunk, looping ? kForever : 0);
    if (suspended_) Mix_Pause(channel);
}

void Audio::stopEffect(engine::EffectId id) {
    for (int channel = 0; channel < std::ssize(channels_); ++channel) {
        if (channels_[channel].id == id) Mix_HaltChannel(channel);
    }
}

void Audio::stopEffects() {
    if (hasDevice_) Mix_HaltChannel(kAllChannels);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = mixerVolume(volume);
    if (hasDevice_) Mix_Volume(kAllChannels, effectsVolume_);
}

Mix_Chunk& Audio::chunkOf(const std::filesystem::path& file) {
    if (const auto known = sounds_.find(file); known != sounds_.end()) return known->second.chunk;
    auto& [samples, chunk] = sounds_[file] = {decodeSound(file)};
    // The map never moves its entries, so this pointer into the samples stays valid for as long as
    // channels play the chunk.
    chunk = {.abuf = reinterpret_cast<Uint8*>(samples.data()),
             .alen = static_cast<Uint32>(samples.size() * sizeof(samples[0])),
             .volume = MIX_MAX_VOLUME};
    return chunk;
}

/// Adds a channel if all are busy, so no sound is ever cut off for another. A paused one counts as busy.
int Audio::freeChannel() {
    const int count = static_cast<int>(channels_.size());
    for (int channel = 0; channel < count; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    channels_.emplace_back();
    Mix_AllocateChannels(count + 1);
    return count;
}

void Audio::setMusicPaused(bool paused) {
    musicPaused_ = paused;
    applyPauses();
}

void Audio::setEffectsPaused(bool paused) {
    for (Channel& channel : channels_) channel.paused = paused;
    applyPauses();
}

// Derives every pause anew from the flags, so the end of a suspension does not resume what the
// game itself had paused.
void Audio::applyPauses() {
    (suspended_ || musicPaused_ ? Mix_PauseMusic : Mix_ResumeMusic)();
    for (int channel = 0; channel < std::ssize(channels_); ++channel) {
        (suspended_ || channels_[channel].paused ? Mix_Pause : Mix_Resume)(channel);
    }
}

}  // namespace sdl
