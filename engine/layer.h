#pragma once

#include <vector>

#include "engine/node.h"

namespace engine {

/// A key by its code. Only the one that has a name here means anything to a game.
enum class Key { back = 6 };

/// A node of the visible size, placed by its corner. The layer of a scene receives its input.
class Layer : public Node {
public:
    /// May be made before the engine exists; it then has no size.
    Layer();

    int tag = 0;  ///< the game's own mark

    /// Points are on the screen. Every touch that begins gets exactly one end, and at most one move a frame.
    virtual void touchBegan(Point /*screenPoint*/) {}
    virtual void touchMoved(Point /*screenPoint*/) {}
    virtual void touchEnded() {}
    virtual void keyReleased(Key /*key*/) {}

    /// Calls a member of this layer once, in a later frame even if `delay` is 0. If it is waiting already, the new
    /// delay counts instead. Members due at the same time are called in the order of scheduling.
    template <class Kind>
    void schedule(void (Kind::*member)(), Duration delay) {
        startTimer(static_cast<Member>(member), delay);
    }
    template <class Kind>
    void unschedule(void (Kind::*member)()) {
        stopTimer(static_cast<Member>(member));
    }

protected:
    void frameBegins(Duration time) override { clock_ += time; }
    void update(Duration time) override;
    Point placedPoint() const override { return {}; }

private:
    using Member = void (Layer::*)();

    struct Timer {
        Member member;
        Duration due;  ///< on clock_
    };

    void startTimer(Member member, Duration delay);
    void stopTimer(Member member);

    Duration clock_;             ///< how long the layer has run
    std::vector<Timer> timers_;  ///< the soonest first
};

}  // namespace engine
