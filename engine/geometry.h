#pragma once

#include <optional>

namespace engine {

/// In design units: x to the right, y upwards.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Point centre() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

/// A single number scales both axes alike.
struct Scale {
    float x;
    float y;

    constexpr Scale(float both = 1) : x(both), y(both) {}
    constexpr Scale(float across, float up) : x(across), y(up) {}
    constexpr bool operator==(const Scale&) const = default;
};

/// An axis-aligned rectangle, edges included.
struct Box {
    Point min;
    Point max;

    static constexpr Box of(Size size) { return {{0, 0}, {size.width, size.height}}; }

    constexpr bool contains(Point point) const { return meets({point, point}); }
    constexpr bool meets(const Box& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

/// Takes points from one space into another, given as where the first space's axes and origin lie in the second.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    /// Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Transform placing(Point position, float degrees, Scale scale);

    constexpr Point operator()(Point point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The smallest box round the transformed box.
    Box bounds(const Box& box) const;
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;
    /// The point that lands on `point`; none if a scale of 0 has flattened the space.
    std::optional<Point> undo(Point point) const;
};

}  // namespace engine
