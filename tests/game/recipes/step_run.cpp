/*
 * Puts the game straight into one cooking step and offers the checks that the step tests share. A
 * StepId picks the step's gestures from the walkthrough's tables and, through kScenes, the
 * function that creates its scene. The player then touches the game, and the answers are read back
 * from the game's events and sprites. Those events are taken out as they are read, so a check that
 * needs them must run before the next call that takes them.
 */
#include "step_run.h"

#include "../on_screen.h"
#include "game/recipes/cheese_roll/cheese_roll_view1.h"
#include "game/recipes/cheese_roll/cheese_roll_view2.h"
#include "game/recipes/cheese_roll/cheese_roll_view3.h"
#include "game/recipes/cheese_roll/cheese_roll_view4.h"
#include "game/recipes/harabhara_kabab/harabhara_kabab_view1.h"
#include "game/recipes/harabhara_kabab/harabhara_kabab_view2.h"
#include "game/recipes/harabhara_kabab/harabhara_kabab_view3.h"
#include "game/recipes/harabhara_kabab/harabhara_kabab_view4.h"
#include "game/recipes/manchurian/manchurian_view1.h"
#include "game/recipes/manchurian/manchurian_view2.h"
#include "game/recipes/manchurian/manchurian_view3.h"
#include "game/recipes/manchurian/manchurian_view4.h"
#include "game/recipes/manchurian/manchurian_view5.h"
#include "game/recipes/potato_lollipop/potato_lollipop_view1.h"
#include "game/recipes/potato_lollipop/potato_lollipop_view2.h"
#include "game/recipes/potato_lollipop/potato_lollipop_view3.h"
#include "game/recipes/potato_lollipop/potato_lollipop_view4.h"

namespace walkthrough {
namespace {

using namespace game;

// Indexed by recipe and then by step, both less 1, so {3, 5} finds ManchurianView5. The order must
// match that of cookingSteps, and a new step needs an entry here; without one, at() throws.
const std::vector<std::vector<Scene (*)()>> kScenes{
    {CheeseRollView1::createScene, CheeseRollView2::createScene, CheeseRollView3::createScene,
     CheeseRollView4::createScene},
    {HarabharaKababView1::createScene, HarabharaKababView2::createScene, HarabharaKababView3::createScene,
     HarabharaKababView4::createScene},
    {ManchurianView1::createScene, ManchurianView2::createScene, ManchurianView3::createScene,
     ManchurianView4::createScene, ManchurianView5::createScene},
    {PotatoLollipopView1::createScene, PotatoLollipopView2::createScene, PotatoLollipopView3::createScene,
     PotatoLollipopView4::createScene},
};

}  // namespace

// GoogleTest also builds the names of the parameterised tests from this, so scene names must be
// unique and hold only letters, digits and underscores.
std::ostream& operator<<(std::ostream& out, StepId id) {
    return out << id.step().scene;
}

// Goes through the recipes in order and through each one's steps in order, with the numbers
// starting at 1 as StepId expects.
std::vector<StepId> allSteps() {
    std::vector<StepId> ids;
    for (int recipe = 1; recipe <= kRecipes; ++recipe) {
        for (int number = 1; number <= std::ssize(cookingSteps(recipe)); ++number) ids.push_back({recipe, number});
    }
    return ids;
}

// The members are complete before the body runs, so the spectator is already the game's renderer
// when the scene starts.
StepRun::StepRun(StepId id) : step(id.step()) {
    game.startAt(kScenes.at(id.recipe - 1).at(id.number - 1)());
}

void StepRun::performAll() {
    for (const Gesture& gesture : step.gestures) player.perform(gesture);
}

// The number comes from the gesture's address, so it has to be an element of step.gestures and not
// a copy. The first one gives 1.
std::string StepRun::describe(const Gesture& gesture) const {
    return "gesture " + std::to_string(&gesture - step.gestures.data() + 1) + ", on " + gesture.picture;
}

// Lifts first so that the press is a new touch, and empties the events so that only this press can
// supply the answer. The answer must come exactly once. The finger is left down, which lets the
// caller carry on with the drag.
bool StepRun::accepts(const Gesture& gesture, Point point) {
    player.lift();
    game.takeEvents();
    player.press(point);
    return std::ranges::count(game.takeEvents(), gesture.answer) == 1;
}

std::optional<Point> StepRun::hint() const {
    const Sprite& hand = spriteShowing("handIndication.png");
    return hand.visible ? std::optional(hand.position) : std::nullopt;
}

}  // namespace walkthrough
