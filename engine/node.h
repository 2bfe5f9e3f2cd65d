#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

namespace engine {

class DrawList;

/// A place in a scene's tree. It owns its children, whose coordinates start at its bottom left corner.
class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Point position;              ///< of the anchor, in the parent's space
    Point anchor{0.5f, 0.5f};    ///< what it scales and turns about, in shares of its size
    Scale scale;                 ///< handed on to the children, as are the angle and the visibility
    float angle = 0;             ///< degrees, clockwise
    std::uint8_t opacity = 255;  ///< not handed on
    bool visible = true;

    Size size() const { return size_; }

    /// Makes a child, which lives as long as this node.
    template <class Kind, class... Arguments>
    Kind* add(Arguments&&... arguments) {
        auto child = std::make_unique<Kind>(std::forward<Arguments>(arguments)...);
        Kind* const made = child.get();
        adopt(std::move(child));
        return made;
    }
    /// In the order of adding, which is the order in which they act.
    std::span<const std::unique_ptr<Node>> children() const { return children_; }
    /// Negative draws behind the parent; equal draws in the order of adding. 0 at first.
    void setZ(int z);

    /// Its own rectangle's bounds in the parent's space, whatever its opacity, visibility or children.
    Box box() const { return toParent().bounds(Box::of(size_)); }
    /// A point of the screen in this node's own space; none while it or an ancestor has scale 0.
    std::optional<Point> fromScreen(Point point) const { return toScreen().undo(point); }
    /// Whether box() holds this point of the screen.
    bool isUnder(Point screenPoint) const;
    Transform toScreen() const;

    /// Starts the action beside any others. They run in the order they were started; the last write wins.
    void run(Action action);
    void stopActions();
    /// Whether it or a node below it has been given an action or a child since the frame began.
    bool hasJustStartedSomething() const;

    /// Lets time pass for this node and all below it. What is started meanwhile begins with the next call.
    void advance(Duration time);
    /// Adds this node and all below it to the list.
    void draw(DrawList& list, const Transform& parentToScreen);

protected:
    void setSize(Size size) { size_ = size; }
    /// Has the parent destroy this node before the next frame.
    void leaveParent() { leaving_ = true; }

    /// Called once a frame, before any action of the tree.
    virtual void frameBegins(Duration /*time*/) {}
    /// Called once a frame, after the node's actions and its children.
    virtual void update(Duration /*time*/) {}
    /// Adds the node's own picture to the list.
    virtual void paint(DrawList& /*list*/, const Transform& /*toScreen*/) const {}
    /// The point of its own space that `position` places.
    virtual Point placedPoint() const { return pivot(); }

private:
    struct Running;

    Point pivot() const { return {anchor.x * size_.width, anchor.y * size_.height}; }
    Transform toParent() const;
    void adopt(std::unique_ptr<Node> child);
    void sortChildren();
    void beginFrame(Duration time);
    void playFrame(Duration time);

    Size size_;
    Node* parent_ = nullptr;
    int z_ = 0;
    bool leaving_ = false;

    std::vector<std::unique_ptr<Node>> children_;
    std::vector<Node*> drawingOrder_;  ///< empty if stale; a list of its own, so that drawing never alters play
    std::vector<std::unique_ptr<Running>> actions_;

    // How many of each were there when the frame began: only they take part in it.
    std::size_t dueChildren_ = 0;
    std::size_t dueActions_ = 0;
};

}  // namespace engine
