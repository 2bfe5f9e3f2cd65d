#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Names one playing of an effect. Never 0 and never reused, so a stale id is harmless.
using EffectId = unsigned int;

/// The seam to whatever sounds. Volumes run from 0 to 1 and start at 1.
class Audio {
public:
    virtual ~Audio() = default;

    /// Plays the file over and over, in place of any earlier music.
    void playMusic(std::string_view file);
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;

    EffectId playEffect(std::string_view file) { return play(file, false); }
    /// Plays until stopped; no other effect ever takes its place.
    EffectId loopEffect(std::string_view file) { return play(file, true); }
    /// Does nothing for 0 or for an effect that has ended.
    virtual void stopEffect(EffectId id) = 0;
    /// Stops the paused ones too.
    virtual void stopEffects() = 0;
    /// Pauses what plays now; effects started afterwards are heard.
    virtual void pauseEffects() = 0;
    virtual void resumeEffects() = 0;
    /// For the effects that play now and for all later ones.
    virtual void setEffectsVolume(float volume) = 0;

protected:
    virtual void startMusic(const std::filesystem::path& file) = 0;
    virtual void startEffect(EffectId id, const std::filesystem::path& file, bool looping) = 0;

private:
    EffectId play(std::string_view file, bool looping);

    EffectId lastId_ = 0;
};

}  // namespace engine
