#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/duration.h"

namespace headless {

/// Something the game did that shows from outside.
struct Event {
    enum class Kind { scene, platform, effect, loop, stop, music, quit };

    engine::Duration time;  ///< since launch, at the end of the frame in which it happened
    Kind kind;
    std::string text;  ///< the scene's class, the sound's file, or the platform method and its argument

    /// The kind and the text, such as "effect Click4.mp3".
    std::string what() const;
    bool startsSound() const { return kind == Kind::effect || kind == Kind::loop || kind == Kind::music; }
};

/// The time in seconds, then what().
std::ostream& operator<<(std::ostream& out, const Event& event);

/// The clock of a run, and what has happened by it.
struct EventLog {
    engine::Duration now;
    std::vector<Event> events;
    std::function<void(const Event&)> listener;  ///< optional

    void record(Event::Kind kind, std::string text = {});
};

}  // namespace headless
