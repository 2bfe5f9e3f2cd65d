/*
 * Holds the fixed layout of the four recipe pages, from which RecipePage builds and animates its
 * sprites. Each food list is ordered by depth, and the delays, not the order, decide when a piece
 * sets off. pageDesign() is the way in, and it finds a page by its place in kPages.
 */
#include "game/scenes/page_designs.h"

#include <array>

namespace game {
namespace {

using enum FallingItem::Way;

// The delays run against the list: the frontmost roll falls first, at 0.1 s, and the others follow
// 0.2 s apart. The cup comes last and stays in front of the bowl.
constexpr auto kCheeseRolls = std::to_array<FallingItem>({
    {"levelbuttonball_1.png", {321, 346}, 1.7s, dropsIn},
    {"levelbuttonball_1.png", {239, 366}, 1.5s, dropsIn},
    {"levelbuttonball_1.png", {160, 348}, 1.3s, dropsIn},
    {"levelbuttonball_1.png", {204, 305}, 1.1s, dropsIn},
    {"levelbuttonball_1.png", {287, 305}, 0.9s, dropsIn},
    {"levelbuttonball_1.png", {108, 289}, 0.7s, dropsIn},
    {"levelbuttonball_1.png", {197, 259}, 0.5s, dropsIn},
    {"levelbuttonball_1.png", {285, 258}, 0.3s, dropsIn},
    {"levelbuttonball_1.png", {361, 285}, 0.1s, dropsIn},
    {"levelbuttoncup_1.png", {516, 150}, 2.3s, dropsOn},
});

// The first kabab slides from x -488 to 488. The rightmost leaves first, so none has to pass one
// that already lies there.
constexpr auto kKababs = std::to_array<FallingItem>({
    {"Levelbuttonball_2.png", {488, 219}, 0.1s, slidesOn},
    {"Levelbuttonball_2.png", {402, 215}, 0.3s, slidesOn},
    {"Levelbuttonball_2.png", {309, 214}, 0.5s, slidesOn},
    {"Levelbuttonball_2.png", {215, 211}, 0.7s, slidesOn},
    {"Levelbuttonball_2.png", {124, 211}, 0.9s, slidesOn},
    {"Levelbutton2cup.png", {652, 217}, 1.3s, dropsOn},
});

constexpr auto kManchurianBalls = std::to_array<FallingItem>({
    {"levelbuttonball_3.png", {479, 338}, 1.7s, dropsIn},
    {"levelbuttonball_3.png", {409, 342}, 1.5s, dropsIn},
    {"levelbuttonball_3.png", {352, 322}, 1.3s, dropsIn},
    {"levelbuttonball_3.png", {418, 286}, 1.1s, dropsIn},
    {"levelbuttonball_3.png", {502, 286}, 0.9s, dropsIn},
    {"levelbuttonball_3.png", {313, 282}, 0.7s, dropsIn},
    {"levelbuttonball_3.png", {358, 252}, 0.5s, dropsIn},
    {"levelbuttonball_3.png", {422, 240}, 0.3s, dropsIn},
    {"levelbuttonball_3.png", {489, 244}, 0.1s, dropsIn},
});

constexpr auto kLollipops = std::to_array<FallingItem>({
    {"Levelbuttonball_4.png", {284, 256}, 0.7s, dropsOn},
    {"Levelbuttonball_4.png", {172, 217}, 0.5s, dropsOn},
    {"Levelbuttonball_4.png", {380, 186}, 0.3s, dropsOn},
    {"Levelbuttonball_4.png", {263, 147}, 0.1s, dropsOn},
    {"levelbuttoncup_4.png", {581, 133}, 1.3s, dropsOn},
});

// arrowDelay + 1 s, the soonest that food is put back after a turn, must exceed the longest delay
// + 0.5 s of movement, or a piece would still be moving. Page 1 has 3.4 s against 2.8 s.
constexpr auto kPages = std::to_array<PageDesign>({
    {.y = 384, .frontOverlay = "Levelbuttonfront_1.png", .fallingItems = kCheeseRolls, .arrowDelay = 2.4s},
    {.y = 284, .fallingItems = kKababs, .arrowDelay = 1.4s},
    {.y = 384,
     .frontOverlay = "Levelbuttonfront_3.png",
     .fallingItems = kManchurianBalls,
     .arrowDelay = 2.4s,
     .startsLocked = true},
    {.y = 284, .fallingItems = kLollipops, .arrowDelay = 1.4s, .startsLocked = true},
});

}  // namespace

// Throws std::out_of_range outside 1 to 4. The tables last for the whole run, which lets
// RecipePage keep pointers into them.
const PageDesign& pageDesign(int recipe) {
    return kPages.at(recipe - 1);
}

}  // namespace game
