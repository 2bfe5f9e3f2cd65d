#pragma once

#include <memory>
#include <optional>

#include "engine/duration.h"

namespace engine {

class Node;

/// Something a node does over time. A value: copy it, compose it (see actions.h), and give it to Node::run().
class Action {
public:
    /// One running of an action on a node.
    struct Run {
        Node& node;
        bool stopped = false;  ///< a flag rather than a removal, so that a closure may stop the action it is part of
    };

    /// What each kind of action implements.
    class Behaviour {
    public:
        virtual ~Behaviour() = default;
        virtual std::unique_ptr<Behaviour> copy() const = 0;
        /// Reads the start values. Called again for each repetition.
        virtual void start(Node& node) = 0;
        /// Uses up to `time`. Once it has ended, returns the time that it did not need.
        virtual std::optional<Duration> advance(Run& run, Duration time) = 0;
    };

    explicit Action(std::unique_ptr<Behaviour> behaviour) : behaviour_(std::move(behaviour)) {}
    Action(const Action& other) : behaviour_(other.behaviour_->copy()) {}
    Action(Action&&) = default;
    Action& operator=(Action other) {
        behaviour_ = std::move(other.behaviour_);
        return *this;
    }
    ~Action() = default;

    /// As Behaviour::advance(). An action that has ended starts afresh when it is advanced again.
    std::optional<Duration> advance(Run& run, Duration time) {
        if (!underWay_) behaviour_->start(run.node);
        const std::optional<Duration> unused = behaviour_->advance(run, time);
        underWay_ = !unused;
        return unused;
    }

private:
    std::unique_ptr<Behaviour> behaviour_;
    bool underWay_ = false;
};

}  // namespace engine
