/*
 * Adds sprites to a parent and places them, scaled by the global factors if the mode says so.
 */
#include "game/common/generator_class.h"

#include "game/app/globals.h"

namespace game {

GeneratorClass Gen;

Sprite* GeneratorClass::GetSprite(Node* parent) const {
    return parent->add<Sprite>();
}

Sprite* GeneratorClass::GetSprite(Node* parent, int mode, std::string_view file, Point position, int z) const {
    auto* const sprite = parent->add<Sprite>(file);
    sprite->setZ(z);
    sprite->position = position;
    // The factor is copied now; changing the global later does not rescale the sprite.
    if (mode == byScaleRatio) sprite->scale = SCALE_RATIO;
    if (mode == byScaleRatioXY) sprite->scale = {SCALE_RATIO_X, SCALE_RATIO_Y};
    return sprite;
}

}  // namespace game
