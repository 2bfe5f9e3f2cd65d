#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene.h"

namespace engine {

/// The running scene, on top of the frozen ones that it covers. Changes queue up and are made between frames.
class SceneStack {
public:
    /// Takes the place of the running scene, or starts the first. A transition under way ends at once.
    void replace(Scene scene, Transition transition = {});
    /// As replace(), and the covered scenes are discarded too.
    void replaceAll(Scene scene, Transition transition = {});
    /// Covers the running scene.
    void push(Scene scene);
    /// Uncovers the scene beneath, if there is one.
    void pop();

    /// During a transition, the scene that is coming. None before the first.
    const Scene* running() const { return stack_.empty() ? nullptr : &stack_.back(); }
    /// How many scenes are alive: running, covered or leaving.
    std::size_t count() const { return stack_.size() + (leaving_ ? 1 : 0); }
    bool hasPendingChange() const { return !pending_.empty(); }
    /// Whether no change is pending and no transition runs. Input is delivered only then.
    bool isSettled() const { return pending_.empty() && !leaving_; }

    void advance(Duration time);
    /// Makes the queued changes, telling `started` of each scene that starts or runs again.
    void applyChanges(const std::function<void(const Scene&)>& started);
    void draw(DrawList& list) const;

private:
    struct Change {
        enum class Kind { replace, replaceAll, push, pop };

        Kind kind;
        Scene scene;
        Transition transition;
    };

    struct Leaving {
        Scene scene;
        Transition transition;
        Duration elapsed;
    };

    /// Whether it changed anything.
    bool apply(Change change);

    std::vector<Scene> stack_;
    std::vector<Change> pending_;
    std::optional<Leaving> leaving_;
};

}  // namespace engine
