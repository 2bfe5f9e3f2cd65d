/*
 * Writes one script that plays all four recipes, and checks the game once that script has run.
 * allRecipes lays out the steps, and grandTour performs them through a Player whose callback
 * appends each command to the script.
 */
#include "tools/walkthrough/tour.h"

#include <algorithm>

#include "tools/headless/game.h"
#include "tools/walkthrough/player.h"
#include "tools/walkthrough/routes.h"

namespace walkthrough {
namespace {

using headless::Command;

constexpr Duration kHesitation = 0.5s;
constexpr std::string_view kServing = "DecorationView";

/// Starts with the last recipe, since its page lies beyond all the others.
Steps allRecipes() {
    Steps steps = fromLaunch(kRecipes);
    for (int recipe = 1; recipe < kRecipes; ++recipe) {
        Step& served = steps.back();
        // The wait that closed the serving step now arms this button, and end is cleared so that
        // it is not waited twice. Both must happen before the next push_back, which may reallocate
        // steps and leave served dangling.
        served.gestures.push_back(button(served.end, "next.png", {527, -23}));
        served.end = {};
        steps.push_back({"LoadingScreen", {}, 3s, {}});
        for (Step& step : cookingSteps(recipe)) steps.push_back(std::move(step));
        steps.push_back(serving(recipe));
    }
    return steps;
}

}  // namespace

headless::Script grandTour() {
    headless::Script script;
    Player player([&](const Command& command) { script.push_back(command); });
    for (Step& step : allRecipes()) {
        player.mark();
        player.waitUntil(kTransition + kHesitation);
        if (step.scene.find("View") != std::string_view::npos) {
            // These go straight into the script, so the player does not count the 1s.
            script.insert(script.end(), {{Command::Kind::back}, {Command::Kind::wait, 1s}, {Command::Kind::back}});
        }
        for (Gesture& gesture : step.gestures) {
            gesture.armed += kHesitation;
            player.perform(gesture);
        }
        player.waitUntil(step.end);
    }
    return script;
}

void checkTourEnded(const headless::Game& game) {
    const auto reportsServing = [](const headless::Event& event) { return event.text == "fribase_event Level_3_6"; };
    // The scene alone proves little, as each recipe ends in DecorationView; the event and the time
    // must fit too.
    if (game.scene().name != kServing || std::ranges::none_of(game.events(), reportsServing) || game.now() < 10min) {
        throw std::runtime_error("the tour went astray, and ended in " + std::string(game.scene().name));
    }
}

}  // namespace walkthrough
