/*
 * Strings together the steps that play one recipe, in the order they are played. cookingSteps and
 * serving each look the recipe up in a table at index recipe - 1, so both tables must list the
 * recipes in the same order. A number outside 1 to 4 makes at() throw std::out_of_range.
 */
#include "tools/walkthrough/routes.h"

#include <array>

#include "tools/walkthrough/recipes/kitchen.h"

namespace walkthrough {
namespace {

Step selection(int recipe) {
    // Odd pages take a second longer. Recipe 3 presses next.png after 3.4s and then 2.4s, and its
    // level button after 3.4s at height 280; recipe 1 turns no page.
    const auto pageSettled = [](int page) -> Duration { return page % 2 == 1 ? 3.4s : 2.4s; };
    Gestures gestures;
    for (int page = 1; page < recipe; ++page) gestures.push_back(button(pageSettled(page), "next.png", {710, 635}));
    gestures.push_back(button(pageSettled(recipe), "Levelbutton_" + std::to_string(recipe) + ".png",
                              {384, recipe % 2 == 1 ? 280.0f : 190.0f}));

    // Recipes 3 and 4 need one more press after the level button.
    const bool locked = recipe >= 3;
    if (locked) gestures.push_back(button(0.7s, "WVidAdPopBtnY.png", {284, 412}));
    return {"LevelScreen", gestures, locked ? 1.2s : 0.5s, {}};
}

/// The picture of each category's second item, which is never locked.
const std::array<std::vector<std::string>, kRecipes> kItems{{
    {"R1_panelbowl_2.png", "R1_panelplate_2.png", "R1_panelsauce_2.png", "paneljuice_2.png"},
    {"R2_panelpaper_2.png", "R2_panelplate_2.png", "R2_panelsauce_2.png", "R2_paneltopping_2.png",
     "R2_panelspoon_2.png", "paneljuice_2.png"},
    {"R3_paneltopping_2.png", "R3_panelplate_2.png", "R3_panelpaper_2.png", "R3_panelspoon_2.png", "R3_panelbowl_2.png",
     "paneljuice_2.png"},
    {"R4_panelpaper_2.png", "R4_panelsauce_2.png", "R4_panelplate_2.png", "paneljuice_2.png"},
}};

}  // namespace

Steps cookingSteps(int recipe) {
    return std::array{cheeseRoll, harabharaKabab, manchurian, potatoLollipop}.at(recipe - 1)();
}

Step serving(int recipe) {
    // Added to the wait of whatever is pressed after a close.png.
    constexpr Duration kClosing = 0.2s;
    const std::vector<std::string>& items = kItems.at(recipe - 1);
    const bool six = items.size() == 6;
    const Duration poppedIn = six ? 2.4s : 1.8s;

    Gestures gestures;
    // Six categories stand at x = 77, 197, 317, 437, 557 and 677, four at 176, 314, 452 and 590.
    Point category{six ? 77.0f : 176.0f, -52};
    for (int number = 1; const std::string& item : items) {
        const std::string picture = 'R' + std::to_string(recipe) + "_mainbtn" + std::to_string(number++) + ".png";
        gestures += {
            answeredBy("effect Click8.mp3", button(kClosing + poppedIn, picture, category)),
            answeredBy("effect Click7.mp3", button(0.9s, item, {166, -52})),
            button(0.1s, "close.png", {683, 42}),
        };
        category.x += six ? 120 : 138;
    }
    // Nothing has to close before the first category, so kClosing is taken off again: 2.4s instead
    // of 2.6s with six items, 1.8s instead of 2s with four.
    gestures.front().armed = poppedIn;
    gestures.push_back(button(kClosing, "next.png", {700, 1000}));
    return {"DecorationView", gestures, 3s, 2.5s};
}

Steps fromLaunch(int recipe) {
    Steps steps{
        {"LoadingScreen", {}, 3s, {}},
        {"HelloWorld", {button(0s, "mainscreen_play.png", {390, 210})}, 0.5s, {}},
        selection(recipe),
    };
    // Moving is fine here, as the steps belong to a temporary that lives until the loop ends.
    for (Step& step : cookingSteps(recipe)) steps.push_back(std::move(step));
    steps.push_back(serving(recipe));
    return steps;
}

}  // namespace walkthrough
