#pragma once

#include <vector>

#include "engine/layer.h"

namespace engine {

class SceneStack;

/// One finger and the keys. The host pushes events in as they come; the running scene gets them with the next frame.
class Input {
public:
    /// Points are on the screen, in the design space.
    void touchDown(Point point) { queue_.push_back({Event::Kind::down, point}); }
    void touchMove(Point point);
    /// Also for a touch that the system cancels.
    void touchUp() { queue_.push_back({Event::Kind::up}); }
    void releaseKey(Key key) { queue_.push_back({.kind = Event::Kind::key, .key = key}); }

    /// Hands over one frame's events. Those that meet a change of scene are dropped.
    void deliver(const SceneStack& scenes);
    /// Ends the touch under way, if there is one, as though the finger had lifted.
    void endTouch();
    void discardQueue() { queue_.clear(); }

private:
    struct Event {
        enum class Kind { down, move, up, key };

        Kind kind;
        Point point;
        Key key{};
    };

    void deliver(const Event& event, Layer& layer);

    std::vector<Event> queue_;
    Layer* touched_ = nullptr;  ///< the layer that saw the touch begin and is owed its end
    Point finger_;
};

}  // namespace engine
