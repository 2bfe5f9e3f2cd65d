/*
 * Turns the number in isLevelNo into a fade to the matching scene; callers set it first.
 */
#include "game/scenes/routing.h"

#include <map>

#include "engine/scene_stack.h"
#include "game/app/globals.h"
#include "game/recipes/cheese_roll/cheese_roll_view1.h"
#include "game/recipes/harabhara_kabab/harabhara_kabab_view1.h"
#include "game/recipes/manchurian/manchurian_view1.h"
#include "game/recipes/potato_lollipop/potato_lollipop_view1.h"
#include "game/scenes/hello_world.h"
#include "game/scenes/level_screen.h"

namespace game {

void takeRoute() {
    // Holds functions rather than scenes, so only the chosen scene gets built.
    static const std::map<int, Scene (*)()> kRoutes{
        {kToTitle, HelloWorld::createScene},   {1, CheeseRollView1::createScene},
        {2, HarabharaKababView1::createScene}, {3, ManchurianView1::createScene},
        {4, PotatoLollipopView1::createScene}, {kToSelection, LevelScreen::createScene},
    };
    // at() throws std::out_of_range for a number without a route.
    scenes().replace(kRoutes.at(isLevelNo)(), kSceneFade);
}

}  // namespace game
