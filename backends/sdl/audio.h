#pragma once

#include <SDL_mixer.h>

#include <map>
#include <vector>

#include "backends/sdl/handles.h"
#include "backends/sdl/sound_file.h"
#include "engine/audio.h"

namespace sdl {

/// Plays on the default sound device, or in silence if there is none. Music is streamed; an effect is decoded when it
/// is first played, and kept. Starting a damaged file throws AssetError, with or without a device.
class Audio : public engine::Audio {
public:
    Audio();
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// For the host: holds every sound where it is, apart from whatever the game pauses and resumes.
    void setSuspended(bool suspended);
    std::size_t decodedBytes() const;

    void pauseMusic() override { setMusicPaused(true); }
    void resumeMusic() override { setMusicPaused(false); }
    void setMusicVolume(float volume) override;
    void stopEffect(engine::EffectId id) override;
    void stopEffects() override;
    void pauseEffects() override { setEffectsPaused(true); }
    void resumeEffects() override { setEffectsPaused(false); }
    void setEffectsVolume(float volume) override;

protected:
    void startMusic(const std::filesystem::path& file) override;
    void startEffect(engine::EffectId id, const std::filesystem::path& file, bool looping) override;

private:
    struct Sound {
        Samples samples;
        Mix_Chunk chunk;  ///< points into the samples
    };

    /// What one of the mixer's channels plays, or last played.
    struct Channel {
        engine::EffectId id = 0;
        bool paused = false;
    };

    Mix_Chunk& chunkOf(const std::filesystem::path& file);
    int freeChannel();
    void setMusicPaused(bool paused);
    void setEffectsPaused(bool paused);
    void applyPauses();

    Subsystem subsystem_{SDL_INIT_AUDIO};
    bool hasDevice_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
    std::map<std::filesystem::path, Sound> sounds_;
    std::vector<Channel> channels_;
    int effectsVolume_ = MIX_MAX_VOLUME;
    bool musicPaused_ = false;
    bool suspended_ = false;
};

}  // namespace sdl
