#pragma once

#include <memory>
#include <string_view>

#include "engine/layer.h"

namespace engine {

/// One screen of a game.
struct Scene {
    std::string_view name;  ///< for logs; a literal, which outlives the scene
    std::unique_ptr<Layer> layer;
};

/// How one scene gives way to another. Both run until it is over.
struct Transition {
    enum class Style { fadeThroughBlack, slideInFromRight };

    Style style = Style::fadeThroughBlack;
    Duration length;  ///< 0: at once

    static constexpr Transition fade(Duration length) { return {Style::fadeThroughBlack, length}; }
    static constexpr Transition slideIn(Duration length) { return {Style::slideInFromRight, length}; }
};

}  // namespace engine
