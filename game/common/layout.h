#pragma once

#include "game/common/prelude.h"

namespace game {

constexpr Size kDesignSize{768, 1024};

/// The layout factors, the same in every scene. Positions and scales pass through them here and nowhere else.
constexpr float layoutScaleX = 1;
constexpr float layoutScaleY = 1;

constexpr float atX(float x) {
    return x * layoutScaleX;
}

constexpr float atY(float y) {
    return y * layoutScaleY;
}

/// A design position.
constexpr Point at(float x, float y) {
    return {atX(x), atY(y)};
}

/// A scale relative to the layout factors.
constexpr Scale scaled(Scale scale) {
    return {scale.x * layoutScaleX, scale.y * layoutScaleY};
}

/// For scenes that were laid out on a wider sheet: called like at(), it also shifts the point left and up.
struct LayoutOffset {
    float layoutOffsetX = 0;
    float layoutOffsetY = 0;

    constexpr Point operator()(float x, float y) const { return at(x, y) + Point{-layoutOffsetX, layoutOffsetY}; }
};

/// Where sprites wait, far off the screen, until they are needed.
constexpr Point kParked = at(15000, 12000);

}  // namespace game
