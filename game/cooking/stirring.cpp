/*
 * Turns finger moves over the bowl into a changing picture and fading layers. stirringTool() makes
 * one Stirrer, shared by the drag's callbacks, so a miss keeps the count and the next drag carries
 * on. The arrival test does the work itself: each call over the bowl is a move, and its true
 * result ends the stirring.
 */
#include "game/cooking/stirring.h"

#include <algorithm>
#include <utility>

#include "game/cooking/moves.h"

namespace game {
namespace {

constexpr std::array kFrameMoves{17, 34, 51, 68, 85, 102, 124};
constexpr int kThinningPerMove = 2;  // of opacity
constexpr int kAllButGone = 10;

class Stirrer {
public:
    explicit Stirrer(Stirring stirring) : stirring(std::move(stirring)) { showOverlay(false); }

    /// One move over the bowl. True if it was the last.
    bool stir() {
        dipSpoon();
        if (++mixMoveCount == 1 && stirring.begun) stirring.begun();
        // Only an exact count changes the picture: move 34 is entry 1 and shows frames[1], while
        // move 35 changes nothing. Both arrays must therefore keep the same length and order.
        if (const auto* frame = std::ranges::find(kFrameMoves, mixMoveCount); frame != kFrameMoves.end()) {
            stirring.frameLayer->setImage(stirring.frames[frame - kFrameMoves.begin()]);
        }
        // Tested before thinning, so a first layer that starts at 255 stands at 9 after 123 moves
        // and the 124th ends the stirring. `fading` must not be empty, and only its first layer is
        // tested, so the others should start no fainter.
        if (stirring.fading.front()->opacity <= kAllButGone) return true;
        for (Sprite* const layer : stirring.fading) layer->opacity -= kThinningPerMove;
        return false;
    }

    void leaveBowl() {
        liftSpoon();
        showOverlay(false);
    }

    void liftSpoon() {
        stirring.spoon->setImage(kMixingSpoon);
        // Leaving the bowl is reported on each move outside it; the exchange lets only the first
        // of them stop the sound.
        if (std::exchange(isMixSoundPlaying, false)) audio().stopEffect(mixSoundId);
    }

private:
    void dipSpoon() {
        showOverlay(true);
        stirring.spoon->setImage("r1_mixture_use.png");
        // The flag keeps further moves from starting a second loop, whose id would overwrite the
        // first.
        if (!std::exchange(isMixSoundPlaying, true)) mixSoundId = loopSound("MixSound.mp3");
    }

    void showOverlay(bool shown) const {
        if (stirring.bowlFrontOverlay) stirring.bowlFrontOverlay->visible = shown;
    }

    Stirring stirring;
    int mixMoveCount = 0;
    bool isMixSoundPlaying = false;  ///< also while the sound is switched off
    EffectId mixSoundId = 0;
};

}  // namespace

Sprite* addMixingSpoon(CookingStep& step, std::string_view file, float scale) {
    return step.addSprite(file, kParked, {.scale = scale, .anchor = {0.5f, 0.9f}});
}

Drag stirringTool(CookingStep& step, const Stirring& stirring) {
    const auto stirrer = std::make_shared<Stirrer>(stirring);
    Sprite* const spoon = stirring.spoon;

    const auto stirOnce = [stirrer, &step] {
        if (step.probeMeetsDropArea()) return stirrer->stir();
        stirrer->leaveBowl();
        return false;
    };
    const auto done = [=] {
        stirrer->leaveBowl();
        spoon->run(withdraw(kExitRight));
    };
    const auto letGo = [=, home = stirring.home] {
        stirrer->liftSpoon();
        spoon->run(flyHome(0.8s, home));
    };
    return {.gate = stirring.icon,
            .gateWhileHeld = kHidden,
            .carried = {spoon},
            .probeOffset = at(0, -100),
            .hasArrived = stirOnce,
            .dropped = done,
            .missed = letGo};
}

}  // namespace game
