#pragma once

#include <deque>
#include <vector>

#include "game/common/recipe_layer.h"
#include "game/common/sounds.h"
#include "game/cooking/drag.h"
#include "game/cooking/hint_hand.h"
#include "game/cooking/step_frame.h"

namespace game {

/// One step of a recipe: the kitchen, the finger, the hints, the praise and the slide to the next step. A step lays
/// its sprites out and declares its taps and drags; each of those, when done, arms the next.
class CookingStep : public RecipeLayer {
public:
    void touchBegan(Point screenPoint) override;
    void touchMoved(Point screenPoint) override;
    void touchEnded() override;
    void keyReleased(Key key) override;

    // What the finger can do. Every touch is tried against all of these, in the order they were added.

    /// Calls `tapped` when the finger lands on the sprite while it has this opacity.
    void addTap(Sprite* sprite, std::uint8_t state, Callback tapped);
    /// `then` follows the drag's own drop.
    void addDrag(Drag drag, Callback then = {});
    /// A drag that can be picked only once all the tools added before it have been dropped.
    void addTool(Drag drag, Callback then);
    /// How a tap or pick is acknowledged.
    void acceptTouch();

    /// An unseen box for the probe to meet.
    Sprite* addTarget(Point position, float scale);
    bool probeMeets(const Sprite* target) const { return touchProbe->box().meets(target->box()); }
    bool probeMeetsDropArea() const { return probeMeets(dropArea); }
    void moveDropArea(Point position) { dropArea->position = position; }

    // Hints, numbered from 1.

    void setHints(std::vector<Hint> all) { hints = std::move(all); }
    /// All of them drags, to one target.
    void setHints(const std::vector<Point>& hintFrom, Point hintTarget);
    void showHint(int number);
    void hideHint() { hintHand.hide(); }
    /// As a step of a sequence: shows the hint.
    Action hint(int number);
    /// As a step of a sequence: waits, shows the hint and arms the sprite that runs it.
    Action offer(Duration delay, int hintNumber);

    // Sounds and praise. The members without arguments are timed steps, for schedule().

    void toolTouchSound();
    void saltSound();
    void setToolComplete();
    void setBallParticle();
    void clickAfter(Duration delay) { schedule(&CookingStep::toolTouchSound, delay); }
    void praiseAfter(Duration delay) { schedule(&CookingStep::setToolComplete, delay); }
    void setBallPraise(const BallPraise& praise) { ballPraise = praise; }
    void praiseBall();
    /// The hiss of powder for as long as `fall` lasts. It ignores the sound switch.
    Action withPowderSound(Action fall);
    /// Shows the stream, with the sound of pouring, for as long as `pour` lasts.
    Action withStream(Node* stream, Action pour);

    // The end.

    void FullscreenParticle();
    void replaceScreen();
    void finish(Duration confettiAfter = 1.5s, Duration nextStepAfter = 2.5s);

protected:
    explicit CookingStep(const StepFrame& frame);

private:
    struct Tap {
        Sprite* sprite;
        std::function<bool()> ready;
        Callback tapped;
    };

    void pickUp(const Drag& drag);
    void carryToFinger();
    void praise(std::string_view particleFile, Point position);

    StepFrame frame;
    Sprite* dropArea = nullptr;
    Sprite* touchProbe = nullptr;

    std::deque<Tap> taps;  ///< deques, since a drop may add the gestures of a later stage
    std::deque<Drag> drags;
    const Drag* held = nullptr;
    Point finger;  ///< in the layer's space
    int toolCount = 0;
    int toolStep = 0;  ///< how many tools have been dropped

    HintHand hintHand{*this};
    std::vector<Hint> hints;
    int hintStep = 0;

    BallPraise ballPraise;
    EffectId powderSoundId = 0;
    EffectId waterSoundId = 0;
};

}  // namespace game
