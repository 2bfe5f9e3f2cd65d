/*
 * Turns what a finger does into headless commands and writes each into the script before the game
 * gets it. The game answers through two callbacks: events update the visit, its gestures and the
 * tally, while the end of a frame runs the watchdog and now and then a drawing. What the player is
 * doing to the device is kept apart in handling_, which has to change before the command is
 * played, because the frames it runs are checked against it.
 */
#include "playtime.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "game/app/globals.h"
#include "tools/headless/sight.h"
#include "tools/walkthrough/routes.h"

namespace monkey {
namespace {

using headless::kFrame;
using Kind = headless::Command::Kind;

/// In pixels.
int bannerFor(std::uint32_t seed) {
    // Even seeds get a banner and odd ones none, so a run over neighbouring seeds covers both
    // cases.
    return seed % 2 == 0 ? 90 : 0;
}

// The first recipe with a step in this scene supplies the gestures. Serving goes by RECEPIENO as
// it stands at the call. For other scenes the list is empty, and callers must expect that.
walkthrough::Gestures gesturesOf(std::string_view scene) {
    if (scene == "DecorationView") return walkthrough::serving(game::RECEPIENO).gestures;
    for (int recipe = 1; recipe <= walkthrough::kRecipes; ++recipe) {
        for (const walkthrough::Step& step : walkthrough::cookingSteps(recipe)) {
            if (step.scene == scene) return step.gestures;
        }
    }
    return {};
}

}  // namespace

// The assignment wipes the script of the launch before and yields the caller's own string, to
// which script_ then refers. Seed 7 starts it with "# replay --seed 7 --banner 0"; the game gets
// the same two values, or a replay would differ.
Playtime::Playtime(std::uint32_t seed, std::string& script, Tally& tally)
    : script_(script =
                  "# replay --seed " + std::to_string(seed) + " --banner " + std::to_string(bannerFor(seed)) + '\n'),
      tally_(tally),
      dice_(seed),
      game_({.seed = seed,
             .banner = bannerFor(seed),
             .onEvent = [this](const headless::Event& event) { hear(event); },
             .afterFrame = [this](headless::Game&) { afterFrame(); }}) {}

void Playtime::hear(const headless::Event& event) {
    watchdog_.hear(event);
    if (event.kind != headless::Event::Kind::scene) return;
    script_ += "# " + event.text + '\n';

    // Returning from the pop-up to the scene it covered is no new visit: A, pop-up, A counts A
    // once and leaves visit_ and gestures_ alone. Any other scene after the pop-up counts as new.
    const bool wasUnderPopup = std::exchange(underPopup_, event.text == kPopup);
    if (wasUnderPopup && event.text == visited_) return;
    ++tally_.scenes[event.text].visits;
    if (underPopup_) return;
    ++visit_;
    visited_ = event.text;
    gestures_ = gesturesOf(visited_);
}

void Playtime::afterFrame() {
    constexpr int kFramesPerDrawing = 20;  // drawing them all would cost more than it could find
    tally_.played += kFrame;
    watchdog_.check(game_, handling_);
    if (game_.now().ticks() / kFrame.ticks() % kFramesPerDrawing == 0) game_.draw();
}

void Playtime::press(Point point) {
    lift();
    handling_.fingerDown = true;
    input(Kind::down, point);
}

void Playtime::move(Point point) {
    input(Kind::move, point);
}

void Playtime::lift() {
    // The flag makes a second lift do nothing, so the script gets no up without a down.
    if (std::exchange(handling_.fingerDown, false)) input(Kind::up);
}

void Playtime::tap(Point point) {
    press(point);
    lift();
}

bool Playtime::tap(std::string_view picture) {
    std::vector<engine::Sprite*> sprites = headless::spritesShowing(picture);
    std::erase_if(sprites, [](const engine::Sprite* sprite) { return !headless::isSeen(*sprite); });
    // Nothing is sent or written in this case, and anyOf() could not roll for an empty list.
    if (sprites.empty()) return false;
    tap(headless::centreOf(*anyOf(sprites)));
    return true;
}

void Playtime::back() {
    input(Kind::back);
}

void Playtime::background() {
    // This replaces the whole state, so the finger counts as gone without an up command, and a
    // later lift() sends nothing.
    handling_ = {.inBackground = true};
    input(Kind::background);
}

void Playtime::foreground() {
    handling_.inBackground = false;
    input(Kind::foreground);
}

void Playtime::wait(Duration time) {
    play({.kind = Kind::wait, .time = time});
}

// Only what a finger can reach, and in whole units, which a script holds exactly.
void Playtime::input(Kind kind, Point point) {
    const engine::Size screen = engine::visibleSize();
    // Waits go straight to play() and are not counted as inputs.
    ++inputs_;
    ++tally_.scenes[std::string(scene())].inputs;
    play({.kind = kind,
          .point = {std::clamp(std::round(point.x), 0.0f, screen.width),
                    std::clamp(std::round(point.y), 0.0f, screen.height)}});
}

void Playtime::play(const headless::Command& command) {
    std::ostringstream line;
    line << command << '\n';
    script_ += line.str();
    headless::play({command}, game_);
}

Duration Playtime::upTo(Duration longest) {
    // The wait is at least one frame. A longest time below one frame would give roll() an empty
    // range.
    return kFrame * roll(1, static_cast<int>(longest.ticks() / kFrame.ticks()));
}

Point Playtime::anywhere() {
    return pointIn(engine::visibleSize());
}

Point Playtime::somewhereOn(const engine::Node& node) {
    // The point is picked in the node's own coordinates and then mapped, so it follows the node
    // wherever it is drawn. It may lie off the screen, where input() clamps it.
    return node.toScreen()(pointIn(node.size()));
}

Point Playtime::pointIn(engine::Size size) {
    const auto along = [this](float side) { return static_cast<float>(roll(0, static_cast<int>(side))); };
    return {along(size.width), along(size.height)};
}

}  // namespace monkey
