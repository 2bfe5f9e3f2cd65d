/*
 * Stamps each event with the log's current time, keeps it, and then shows it to the listener.
 */
#include "tools/headless/event_log.h"

#include <array>
#include <iomanip>

namespace headless {

std::string Event::what() const {
    // In the order of Event::Kind, whose value is the index: effect is 2. A new kind needs its
    // name here.
    constexpr std::array kKindNames{"scene", "platform", "effect", "loop", "stop", "music", "quit"};
    const std::string name = kKindNames.at(static_cast<std::size_t>(kind));
    return text.empty() ? name : name + ' ' + text;
}

std::ostream& operator<<(std::ostream& out, const Event& event) {
    return out << std::fixed << std::setprecision(3) << event.time.seconds() << ' ' << event.what();
}

void EventLog::record(Event::Kind kind, std::string text) {
    events.push_back({now, kind, std::move(text)});
    if (listener) listener(events.back());
}

}  // namespace headless
