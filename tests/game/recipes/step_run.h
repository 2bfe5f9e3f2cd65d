#pragma once

#include <gmock/gmock.h>

#include "spectator.h"
#include "tools/headless/game.h"
#include "tools/walkthrough/player.h"
#include "tools/walkthrough/routes.h"

namespace walkthrough {

/// A cooking step. Both numbers start at 1.
struct StepId {
    int recipe;
    int number;

    Step step() const { return cookingSteps(recipe).at(number - 1); }
};

/// As the name of its scene.
std::ostream& operator<<(std::ostream& out, StepId id);

std::vector<StepId> allSteps();

/// The game, in the first frame of one cooking step, and a player at it.
struct StepRun {
    explicit StepRun(StepId id);

    /// Up to the last tap or drop.
    void performAll();
    /// Which gesture of the step it is, for a failure's message.
    std::string describe(const Gesture& gesture) const;
    /// Presses there, and says whether the game answered as it does when it accepts the gesture.
    bool accepts(const Gesture& gesture, Point point);
    /// Where the hint hand is, if it shows.
    std::optional<Point> hint() const;
    bool hasEnded() const { return game.scene().name != step.scene; }

    const Step step;
    Spectator spectator;
    headless::Game game{{.renderer = &spectator}};
    Player player{game};
};

}  // namespace walkthrough
