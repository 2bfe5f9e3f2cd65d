#pragma once

#include <map>
#include <random>

#include "tools/headless/script.h"
#include "tools/walkthrough/gesture.h"
#include "watchdog.h"

namespace monkey {

using engine::Duration;
using engine::Point;
using walkthrough::Gesture;
using namespace std::chrono_literals;

struct Tally {
    struct Scene {
        long visits = 0;
        long inputs = 0;
    };

    std::map<std::string, Scene> scenes;
    Duration played;
};

/// One launch of the game under the watchdog's eye, with a finger and dice to play it. Points are on the screen.
class Playtime {
public:
    /// Each command is added to `script` before it is played, so that the script is whole even after a crash.
    Playtime(std::uint32_t seed, std::string& script, Tally& tally);

    const headless::Game& game() const { return game_; }
    std::string_view scene() const { return game_.scene().name; }
    /// Counts the scenes that have started. The pop-up belongs to the visit that it interrupts.
    int visit() const { return visit_; }
    long inputs() const { return inputs_; }
    /// Those of the visited scene, if it is a cooking step or the serving.
    const walkthrough::Gestures& gestures() const { return gestures_; }

    /// A finger that is still down lifts first.
    void press(Point point);
    void move(Point point);
    void lift();
    void tap(Point point);
    /// Taps one of the sprites that are seen with this picture. False if there is none.
    bool tap(std::string_view picture);
    void back();
    void background();
    void foreground();
    /// The finger stays as it is.
    void wait(Duration time);

    /// From `lowest` to `highest`, both included.
    int roll(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(dice_); }
    bool oneIn(int times) { return roll(1, times) == 1; }
    template <class Items>
    const auto& anyOf(const Items& items) {
        return items[roll(0, static_cast<int>(std::size(items)) - 1)];
    }
    Duration upTo(Duration longest);
    Point anywhere();
    Point somewhereOn(const engine::Node& node);

private:
    void hear(const headless::Event& event);
    void afterFrame();
    Point pointIn(engine::Size size);
    void input(headless::Command::Kind kind, Point point = {});
    void play(const headless::Command& command);

    std::string& script_;
    Tally& tally_;
    std::mt19937 dice_;
    Watchdog watchdog_;
    Watchdog::Handling handling_;
    walkthrough::Gestures gestures_;
    std::string visited_;
    bool underPopup_ = false;
    int visit_ = 0;
    long inputs_ = 0;
    headless::Game game_;  ///< last, since it reports to the others as it launches
};

}  // namespace monkey
