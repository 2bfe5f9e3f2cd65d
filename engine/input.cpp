#include "engine/input.h"

#include <utility>

#include "engine/scene_stack.h"

namespace engine {

// Moves merge: a game may count them, and a mouse can report a thousand a second.
void Input::touchMove(Point point) {
    if (!queue_.empty() && queue_.back().kind == Event::Kind::move) queue_.pop_back();
    queue_.push_back({Event::Kind::move, point});
}

void Input::deliver(const SceneStack& scenes) {
    bool moved = false;
    auto event = queue_.begin();
    for (; event != queue_.end(); ++event) {
        if (event->kind == Event::Kind::move && std::exchange(moved, true)) break;  // the rest waits a frame
        if (scenes.isSettled() && scenes.running()) deliver(*event, *scenes.running()->layer);
    }
    queue_.erase(queue_.begin(), event);
}

void Input::deliver(const Event& event, Layer& layer) {
    switch (event.kind) {
        case Event::Kind::down:
            if (touched_) break;
            touched_ = &layer;
            finger_ = event.point;
            layer.touchBegan(event.point);
            break;
        case Event::Kind::move:
            if (touched_ && std::exchange(finger_, event.point) != event.point) touched_->touchMoved(event.point);
            break;
        case Event::Kind::up: endTouch(); break;
        case Event::Kind::key: layer.keyReleased(event.key); break;
    }
}

void Input::endTouch() {
    if (touched_) std::exchange(touched_, nullptr)->touchEnded();
}

}  // namespace engine
