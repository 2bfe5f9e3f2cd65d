#pragma once

#include <string>
#include <vector>

#include "engine/audio.h"
#include "tools/headless/event_log.h"

namespace headless {

/// Makes no sound, but logs what starts and stops and knows what would be heard.
class RecordingAudio : public engine::Audio {
public:
    explicit RecordingAudio(EventLog& log) : log_(log) {}

    /// The files of the loops that are neither stopped nor paused, oldest first.
    std::vector<std::string> soundingLoops() const { return loops(false); }
    std::vector<std::string> pausedLoops() const { return loops(true); }
    bool musicPaused() const { return musicPaused_; }
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }

    void pauseMusic() override { musicPaused_ = true; }
    void resumeMusic() override { musicPaused_ = false; }
    void setMusicVolume(float volume) override { musicVolume_ = volume; }
    void stopEffect(engine::EffectId id) override;
    /// Logs a stop for the loops only: whether another effect has ended by now is not known here.
    void stopEffects() override;
    void pauseEffects() override;
    void resumeEffects() override;
    void setEffectsVolume(float volume) override { effectsVolume_ = volume; }

protected:
    void startMusic(const std::filesystem::path& file) override;
    void startEffect(engine::EffectId id, const std::filesystem::path& file, bool looping) override;

private:
    struct Effect {
        engine::EffectId id;
        std::string file;
        engine::Duration started;
        bool looping;
        bool paused = false;
    };

    std::vector<std::string> loops(bool paused) const;
    void forgetEndedEffects();

    EventLog& log_;
    std::vector<Effect> effects_;
    bool musicPaused_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace headless
