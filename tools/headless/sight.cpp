/*
 * Searches the running scene's tree of nodes for sprites by image file, and judges where a node is
 * on the screen. The pointers it gives own nothing: they last only as long as the scene keeps
 * those nodes.
 */
#include "tools/headless/sight.h"

#include <stdexcept>
#include <string>

#include "engine/scene_stack.h"
#include "engine/services.h"

namespace headless {

using namespace engine;

namespace {

// Adds a sprite before looking among its children, so the order is depth first. It goes on below a
// match, as sprites showing the same picture may be nested.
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

}  // namespace headless
