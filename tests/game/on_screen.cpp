/*
 * Lets tests tap what is on screen and read the run's events as lines of text.
 */
#include "on_screen.h"

#include <sstream>

namespace game {

void tap(headless::Game& run, const Node& node) {
    run.down(centreOf(node));
    run.up();
}

void tap(headless::Game& run, std::string_view file) {
    tap(run, spriteShowing(file));
}

std::vector<std::string> takeTimeline(headless::Game& run) {
    std::vector<std::string> lines;
    // Copies the event, because the first one's own time must stay unchanged while it is
    // subtracted from the others.
    for (headless::Event event : run.events()) {
        event.time = event.time - run.events().front().time;
        std::ostringstream line;
        line << event;
        lines.push_back(line.str());
    }
    run.takeEvents();
    return lines;
}

}  // namespace game
