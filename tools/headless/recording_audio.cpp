/*
 * Keeps a list of the effects that may still be sounding, and logs starts and stops with the clock
 * of the shared EventLog. Loops stay in the list until they are stopped; other effects are dropped
 * by age.
 */
#include "tools/headless/recording_audio.h"

#include <algorithm>

namespace headless {

void RecordingAudio::startMusic(const std::filesystem::path& file) {
    musicPaused_ = false;
    log_.record(Event::Kind::music, file.filename());
}

void RecordingAudio::startEffect(engine::EffectId id, const std::filesystem::path& file, bool looping) {
    forgetEndedEffects();
    effects_.push_back({id, file.filename(), log_.now, looping});
    log_.record(looping ? Event::Kind::loop : Event::Kind::effect, file.filename());
}

void RecordingAudio::stopEffect(engine::EffectId id) {
    forgetEndedEffects();
    const auto effect =
        std::find_if(effects_.begin(), effects_.end(), [id](const Effect& each) { return each.id == id; });
    // An id that is unknown, already stopped or forgotten leaves no trace in the log.
    if (effect == effects_.end()) return;
    log_.record(Event::Kind::stop, effect->file);
    effects_.erase(effect);
}

void RecordingAudio::stopEffects() {
    for (const Effect& effect : effects_) {
        if (effect.looping) log_.record(Event::Kind::stop, effect.file);
    }
    effects_.clear();
}

void RecordingAudio::pauseEffects() {
    for (Effect& effect : effects_) effect.paused = true;
}

void RecordingAudio::resumeEffects() {
    for (Effect& effect : effects_) effect.paused = false;
}

std::vector<std::string> RecordingAudio::loops(bool paused) const {
    std::vector<std::string> files;
    for (const Effect& effect : effects_) {
        if (effect.looping && effect.paused == paused) files.push_back(effect.file);
    }
    return files;
}

// Nothing reports that an effect has played out, so its age decides. One started at 5 s is kept up
// to 15 s, and goes at the first start or stop after that. Otherwise the list would grow all
// through a long run.
void RecordingAudio::forgetEndedEffects() {
    constexpr engine::Duration kLongerThanAnyEffect = std::chrono::seconds(10);
    std::erase_if(effects_, [&](const Effect& effect) {
        return !effect.looping && log_.now - effect.started > kLongerThanAnyEffect;
    });
}

}  // namespace headless
