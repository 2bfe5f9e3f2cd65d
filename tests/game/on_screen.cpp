#include "on_screen.h"

#include <sstream>
#include <stdexcept>

namespace game {
namespace {

void collect(const Node& parent, std::string_view file, std::vector<Sprite*>& found) {
    for (const auto& child : parent.children()) {
        auto* const sprite = dynamic_cast<Sprite*>(child.get());
        if (sprite && sprite->imageFile() == file) found.push_back(sprite);
        collect(*child, file, found);
    }
}

}  // namespace

std::vector<Sprite*> spritesShowing(std::string_view file) {
    std::vector<Sprite*> found;
    collect(*scenes().running()->layer, file, found);
    return found;
}

Sprite& spriteShowing(std::string_view file) {
    const std::vector<Sprite*> found = spritesShowing(file);
    if (found.empty()) throw std::runtime_error("nothing shows " + std::string(file));
    return *found.front();
}

Point centreOf(const Node& node) {
    return node.toScreen()(node.size().centre());
}

bool isSeen(const Node& node) {
    const Point centre = centreOf(node);
    return node.visible && node.opacity > 0 && node.fromScreen(centre) && Box::of(visibleSize()).contains(centre);
}

void tap(headless::Game& run, const Node& node) {
    run.down(centreOf(node));
    run.up();
}

void tap(headless::Game& run, std::string_view file) {
    tap(run, spriteShowing(file));
}

std::vector<std::string> takeTimeline(headless::Game& run) {
    std::vector<std::string> lines;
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
