#pragma once

#include "game/cooking/cooking_step.h"

/// Powder comes by the spoonful, out of a box or bowl that stays on the counter.
namespace game {

/// A spoon and what is heaped on it, which move as one.
struct Spoon {
    Sprite* body = nullptr;
    Sprite* fill = nullptr;

    void run(const Action& action) const;
};

Spoon addSpoon(CookingStep& step, std::string_view fillFile, Point position, const Look& look,
               std::string_view bodyFile = "r1_flour_spoon.png");

constexpr std::string_view kFlourOnSpoon = "r1_flourspoon.png";
constexpr std::string_view kFallingFlour = "r1_flour_anim%d.png";

/// Falling powder: two numbered frames that alternate for ever, unseen until a pour.
Sprite* addPowderFall(CookingStep& step, std::string_view frames, Point position, Scale scale);

struct Spoonful {
    Sprite* box;  ///< arms the spoon
    Spoon spoon;
    Sprite* fall;
    Sprite* layer;  ///< the powder where it lands
};

struct SpoonPour {
    Point probeOffset = at(-170, -70);
    Point home;  ///< after a miss
    Point over;
    Point exit;
    Duration layerFade = 1.5s;
    Duration boxStays;
    float boxExitX;
};

/// The spoon tips over the target and empties; then it leaves, and so does its box.
Drag spoonTool(CookingStep& step, const Spoonful& spoonful, const SpoonPour& pour);

}  // namespace game
