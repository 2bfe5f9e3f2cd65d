#include "game/scenes/routing.h"

#include <map>

#include "engine/scene_stack.h"
#include "game/app/globals.h"
#include "game/scenes/hello_world.h"
#include "game/scenes/level_screen.h"

namespace game {

void takeRoute() {
    static const std::map<int, Scene (*)()> kRoutes{
        {kToTitle, HelloWorld::createScene},
        {kToSelection, LevelScreen::createScene},
    };
    scenes().replace(kRoutes.at(isLevelNo)(), kSceneFade);
}

}  // namespace game
