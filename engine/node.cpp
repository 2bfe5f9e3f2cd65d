#include "engine/node.h"

#include <algorithm>

namespace engine {

struct Node::Running {
    Action action;
    Action::Run run;
};

Node::Node() = default;
Node::~Node() = default;

void Node::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    drawingOrder_.clear();
    drawingOrder_.reserve(children_.capacity());  // now, so that drawing never allocates
}

void Node::setZ(int z) {
    z_ = z;
    if (parent_) parent_->drawingOrder_.clear();
}

void Node::sortChildren() {
    for (const auto& child : children_) {
        drawingOrder_.insert(std::ranges::upper_bound(drawingOrder_, child->z_, {}, &Node::z_), child.get());
    }
}

Transform Node::toParent() const {
    Transform transform = Transform::placing(position + pivot() - placedPoint(), angle, scale);
    transform.origin = transform(pivot() * -1);
    return transform;
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

bool Node::isUnder(Point screenPoint) const {
    const std::optional<Point> point = parent_ ? parent_->fromScreen(screenPoint) : screenPoint;
    return point && box().contains(*point);
}

void Node::run(Action action) {
    actions_.push_back(std::make_unique<Running>(Running{std::move(action), {*this}}));
}

void Node::stopActions() {
    for (const auto& running : actions_) running->run.stopped = true;
}

bool Node::hasJustStartedSomething() const {
    return actions_.size() > dueActions_ || children_.size() > dueChildren_ ||
           std::ranges::any_of(children_, &Node::hasJustStartedSomething);
}

// Two passes, so that an action which a closure starts keeps the same time wherever its node stands in the tree.
void Node::advance(Duration time) {
    beginFrame(time);
    playFrame(time);
}

void Node::beginFrame(Duration time) {
    frameBegins(time);
    std::erase_if(actions_, [](const auto& running) { return running->run.stopped; });
    if (std::erase_if(children_, [](const auto& child) { return child->leaving_; }) > 0) drawingOrder_.clear();
    dueActions_ = actions_.size();
    dueChildren_ = children_.size();
    for (const auto& child : children_) child->beginFrame(time);
}

// By index, since closures add to both lists.
void Node::playFrame(Duration time) {
    for (std::size_t i = 0; i < dueActions_; ++i) {
        Running& running = *actions_[i];
        if (!running.run.stopped && running.action.advance(running.run, time)) running.run.stopped = true;
    }
    for (std::size_t i = 0; i < dueChildren_; ++i) children_[i]->playFrame(time);
    update(time);
}

void Node::draw(DrawList& list, const Transform& parentToScreen) {
    if (!visible) return;
    if (drawingOrder_.empty()) sortChildren();
    const Transform transform = parentToScreen * toParent();
    auto child = drawingOrder_.begin();
    for (; child != drawingOrder_.end() && (*child)->z_ < 0; ++child) (*child)->draw(list, transform);
    paint(list, transform);
    for (; child != drawingOrder_.end(); ++child) (*child)->draw(list, transform);
}

}  // namespace engine
