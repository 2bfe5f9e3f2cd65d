#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Transform Transform::placing(Point position, float degrees, Scale scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {Point{cosine, -sine} * scale.x, Point{sine, cosine} * scale.y, position};
}

Box Transform::bounds(const Box& box) const {
    const Point first = (*this)(box.min);
    Box result{first, first};
    for (const Point corner : {Point{box.max.x, box.min.y}, box.max, Point{box.min.x, box.max.y}}) {
        const Point point = (*this)(corner);
        result.min = {std::min(result.min.x, point.x), std::min(result.min.y, point.y)};
        result.max = {std::max(result.max.x, point.x), std::max(result.max.y, point.y)};
    }
    return result;
}

Transform Transform::operator*(const Transform& inner) const {
    const Transform turn{xAxis, yAxis, {}};
    return {turn(inner.xAxis), turn(inner.yAxis), (*this)(inner.origin)};
}

std::optional<Point> Transform::undo(Point point) const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (!std::isnormal(area)) return std::nullopt;
    const Point offset = point - origin;
    return Point{(offset.x * yAxis.y - offset.y * yAxis.x) / area, (xAxis.x * offset.y - xAxis.y * offset.x) / area};
}

}  // namespace engine
