#pragma once

#include <string_view>

#include "game/common/prelude.h"

namespace game {

/// Makes sprites under a parent. Its one object is `Gen`, which is never part of a scene.
class GeneratorClass : public Layer {
public:
    /// Which of the global factors a new sprite is scaled by.
    enum Mode { unscaled = 0, byScaleRatio = 1, byScaleRatioXY = 2 };

    /// An empty sprite.
    Sprite* GetSprite(Node* parent) const;
    Sprite* GetSprite(Node* parent, int mode, std::string_view file, Point position, int z = 0) const;
    /// In the node's own space.
    Point GetCenter(const Node* node) const { return node->size().centre(); }
};

extern GeneratorClass Gen;

}  // namespace game
