/*
 * Builds one sprite per layer of the serving, in back-to-front order, and finds them by layer when
 * a category changes or reveals them. A category may name only layers that its serving lists,
 * since at() throws for others.
 */
#include "game/serving/dish.h"

#include "game/common/numbered.h"

namespace game {

Dish::Dish(GameLayer& sceneLayer, const Serving& serving) : scene(sceneLayer) {
    for (const DishLayerDesign& design : serving.layers) {
        auto* const sprite = scene.add<Sprite>();
        if (!design.image.empty()) sprite->setImage(design.image);
        sprite->position = design.position;
        sprite->scale = scaled(design.scale);
        sprite->visible = design.visible;
        layers[design.layer] = sprite;
    }
}

void Dish::dress(const Category& category, int item) {
    if (category.reveals) layers.at(*category.reveals)->visible = true;
    // Sauce item 2 of recipe 1 gives dishSauce the picture R1_usesauce_2.png.
    for (const auto& [layer, images] : category.changes) layers.at(layer)->setImage(numbered(images, item));
}

void Dish::sparkle(const Category& category) {
    // The burst goes to the first change, so changes must not be empty.
    scene.addBurst(category.sparkle, layers.at(category.changes.front().layer)->position, 0);
    if (!category.secondSparkleAt) return;
    const Sprite* const second = layers.at(*category.secondSparkleAt);
    if (second->visible) scene.addBurst(kSmallSparkle, second->position, 0);
}

}  // namespace game
