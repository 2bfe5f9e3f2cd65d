/*
 * Each action here is a small behaviour that is handed a span of time and either returns nothing,
 * meaning that it is still running, or the time it did not need. The timed kinds count their own
 * time and change the node; the composing kinds own other actions and pass the time on to them.
 * Because unused time is handed back, a chain of short steps keeps its total length however long
 * the frames are. Start values are read when a behaviour starts, not when it is built.
 */
#include "engine/actions.h"

#include <algorithm>

#include "engine/assets.h"
#include "engine/services.h"
#include "engine/sprite.h"

namespace engine {
namespace {

using Unused = std::optional<Duration>;

// `Kind` must be the deriving class itself, since copy() casts to it. Progress is copied too, but
// an Action's copy is not under way, so it starts afresh all the same.
template <class Kind>
class Copyable : public Action::Behaviour {
public:
    std::unique_ptr<Behaviour> copy() const override { return std::make_unique<Kind>(static_cast<const Kind&>(*this)); }
};

/// Takes a fixed time. `Kind` supplies begin(node) and apply(node, share of the time gone by).
template <class Kind>
class Timed : public Copyable<Kind> {
public:
    explicit Timed(Duration length) : length_(length) {}

    void start(Node& node) override {
        elapsed_ = {};
        static_cast<Kind*>(this)->begin(node);
    }

    // With 0.4 s of 0.5 s gone, another 0.2 s ends it and returns 0.1 s. An action of no length
    // ends in its first call and returns all the time.
    Unused advance(Action::Run& run, Duration time) override {
        elapsed_ += time;
        static_cast<Kind*>(this)->apply(run.node, progress(elapsed_, length_));
        return elapsed_ >= length_ ? Unused(elapsed_ - length_) : std::nullopt;
    }

private:
    Duration length_;
    Duration elapsed_;
};

// The result may leave the range from 0 to 1: halfway through, backIn gives about -0.09 and
// backOut about 1.09.
float eased(Ease ease, float share) {
    const auto backIn = [](float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); };
    constexpr float kTenPercent = 1.70158f;           // the overshoot that goes a tenth of the way too far
    constexpr float kPerHalf = kTenPercent * 1.525f;  // the same for a curve of half the height
    switch (ease) {
        case Ease::linear: break;
        case Ease::backIn: return backIn(share, kTenPercent);
        case Ease::backOut: return 1 - backIn(1 - share, kTenPercent);
        case Ease::backInOut:
            // Each half is a whole curve at half height, and both give 0.5 where they meet.
            return share < 0.5f ? backIn(2 * share, kPerHalf) / 2 : 1 - backIn(2 - 2 * share, kPerHalf) / 2;
    }
    return share;
}

float between(float from, float to, float share) {
    return from + (to - from) * share;
}
Point between(Point from, Point to, float share) {
    return from + (to - from) * share;
}
Scale between(Scale from, Scale to, float share) {
    return {between(from.x, to.x, share), between(from.y, to.y, share)};
}
/// Rounded down, so that a fade-in is not fully opaque before its end.
std::uint8_t between(std::uint8_t from, std::uint8_t to, float share) {
    // Only linear fades come here. An overshooting ease could leave the range of a byte, for which
    // this cast is not defined.
    return static_cast<std::uint8_t>(between(static_cast<float>(from), static_cast<float>(to), share));
}

template <class Value>
class Tween : public Timed<Tween<Value>> {
public:
    Tween(Duration length, Value Node::*property, Value to, Ease ease)
        : Timed<Tween>(length), property_(property), to_(to), ease_(ease) {}

    void begin(Node& node) { from_ = node.*property_; }
    void apply(Node& node, float share) {
        // The end value is assigned rather than computed, so no rounding is left in it.
        node.*property_ = share < 1 ? between(from_, to_, eased(ease_, share)) : to_;
    }

private:
    Value Node::*property_;
    Value from_{};
    Value to_;
    Ease ease_;
};

// Relative to the angle at each start, so repetitions add up; the angle is not brought back within
// one turn.
class TurnBy : public Timed<TurnBy> {
public:
    TurnBy(Duration length, float angle) : Timed(length), angle_(angle) {}

    void begin(Node& node) { from_ = node.angle; }
    void apply(Node& node, float share) const { node.angle = from_ + angle_ * share; }

private:
    float from_ = 0;
    float angle_;
};

/// Does one thing as it starts, then lets its time go by.
class Deed : public Timed<Deed> {
public:
    Deed(Duration length, std::function<void(Node&)> deed) : Timed(length), deed_(std::move(deed)) {}

    void begin(Node& node) const { deed_(node); }
    void apply(Node&, float) const {}

private:
    std::function<void(Node&)> deed_;
};

class Sequence : public Copyable<Sequence> {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

    void start(Node&) override { current_ = 0; }

    // With steps of 0.3 s and 0.5 s, a first frame of 0.4 s ends one and puts 0.1 s into the
    // other. An empty sequence returns all its time.
    Unused advance(Action::Run& run, Duration time) override {
        for (; current_ < steps_.size(); ++current_) {
            const Unused unused = steps_[current_].advance(run, time);
            // After a stop the later steps must not run, even if this one has ended.
            if (!unused || run.stopped) return std::nullopt;
            time = *unused;
        }
        return time;
    }

private:
    std::vector<Action> steps_;
    std::size_t current_ = 0;
};

class Together : public Copyable<Together> {
public:
    explicit Together(std::vector<Action> parts) : parts_(std::move(parts)), ended_(parts_.size()) {}

    void start(Node&) override { std::fill(ended_.begin(), ended_.end(), false); }

    // Every part gets the whole time, and the one that ends last leaves the least: if 0.7 s and
    // 0.5 s are left over, 0.5 s is returned.
    Unused advance(Action::Run& run, Duration time) override {
        Unused least = time;
        for (std::size_t i = 0; i < parts_.size() && !run.stopped; ++i) {
            // Advancing an ended part again would start it afresh.
            if (ended_[i]) continue;
            const Unused unused = parts_[i].advance(run, time);
            ended_[i] = unused.has_value();
            least = std::min(least, unused);  // "not ended" is less than any time
        }
        return least;
    }

private:
    std::vector<Action> parts_;
    std::vector<bool> ended_;
};

class Forever : public Copyable<Forever> {
public:
    explicit Forever(Action round) : round_(std::move(round)) {}

    // Nothing to reset: `round_` starts itself whenever it is not under way.
    void start(Node&) override {}

    // A round of 0.4 s given 1 s runs twice and gets 0.2 s into its third turn. As this never
    // reports an end, a step placed after it in a sequence is not reached.
    Unused advance(Action::Run& run, Duration time) override {
        while (!run.stopped) {
            const Unused unused = round_.advance(run, time);
            if (!unused || *unused == time) break;  // a round that takes no time gets one turn a frame
            time = *unused;
        }
        return std::nullopt;
    }

private:
    Action round_;
};

template <class Kind, class... Arguments>
Action make(Arguments&&... arguments) {
    return Action(std::make_unique<Kind>(std::forward<Arguments>(arguments)...));
}

// The picture is loaded as the action is built, so a missing file throws there and not in
// mid-scene. The closure holds the image open for as long as the action or a copy of it lives. On
// a node that is not a Sprite, the cast throws std::bad_cast.
Action holdImage(Duration length, std::string_view file) {
    return make<Deed>(length,
                      [image = assets().image(file)](Node& node) { dynamic_cast<Sprite&>(node).setImage(image); });
}

}  // namespace

Action moveTo(Duration length, Point position, Ease ease) {
    return make<Tween<Point>>(length, &Node::position, position, ease);
}

Action scaleTo(Duration length, Scale scale, Ease ease) {
    return make<Tween<Scale>>(length, &Node::scale, scale, ease);
}

// Goes straight from number to number, not the shorter way round: from 350 to 10 it turns back
// through 340 degrees.
Action turnTo(Duration length, float angle) {
    return make<Tween<float>>(length, &Node::angle, angle, Ease::linear);
}

Action turnBy(Duration length, float angle) {
    return make<TurnBy>(length, angle);
}

Action fadeTo(Duration length, std::uint8_t opacity) {
    return make<Tween<std::uint8_t>>(length, &Node::opacity, opacity, Ease::linear);
}

// Starts from the opacity that the node has, so a node already at 255 shows no change.
Action fadeIn(Duration length) {
    return fadeTo(length, 255);
}

Action fadeOut(Duration length) {
    return fadeTo(length, 0);
}

Action wait(Duration length) {
    return make<Deed>(length, [](Node&) {});
}

Action jumpTo(Point position) {
    return moveTo({}, position);
}

Action show() {
    return make<Deed>(Duration{}, [](Node& node) { node.visible = true; });
}

Action hide() {
    return make<Deed>(Duration{}, [](Node& node) { node.visible = false; });
}

Action call(std::function<void()> closure) {
    return make<Deed>(Duration{}, [closure = std::move(closure)](Node&) { closure(); });
}

Action showImage(std::string_view file) {
    return holdImage({}, file);
}

Action playFrames(Duration frameLength, const std::vector<std::string>& files) {
    std::vector<Action> frames;
    frames.reserve(files.size());
    for (const std::string& file : files) frames.push_back(holdImage(frameLength, file));
    return sequence(std::move(frames));
}

Action sequence(std::vector<Action> steps) {
    return make<Sequence>(std::move(steps));
}

Action together(std::vector<Action> parts) {
    return make<Together>(std::move(parts));
}

// Each turn is a copy with progress of its own. Zero times ends at once; `times` must not be
// negative, as it becomes the size of a vector.
Action repeat(int times, const Action& action) {
    return sequence(std::vector<Action>(times, action));
}

Action forever(Action action) {
    return make<Forever>(std::move(action));
}

}  // namespace engine
