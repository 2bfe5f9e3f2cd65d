#pragma once

#include "game/cooking/cooking_step.h"
#include "game/cooking/moves.h"

/// The ways that food gets from the counter into the bowl or the pan, but for the spoon (spoon.h). Each gives a drag
/// that plays its own pour; what follows the pour is up to the step.
namespace game {

/// The tool on the counter vanishes and the finger carries sprites that look like it. A miss flies them back to it.
Drag carryOff(Sprite* panelTool, const std::vector<Sprite*>& carried);

/// A hidden emitter at a vessel's mouth, which is given in the vessel's own space.
Node* addStream(Sprite* vessel, std::string_view file, Point mouth, float angle);

// The small bowl, for chopped food.

/// One carrier serves all of a step's small bowls. Their contents are added between its back and its front.
struct SmallBowl {
    Sprite* back = nullptr;
    Sprite* front = nullptr;

    void addBack(CookingStep& step) { back = step.addSprite("r1_smallbowback.png", kParked); }
    void addFront(CookingStep& step) { front = step.addSprite("r1_smallbowlfront.png", kParked); }
};

/// Food in mid-air: three numbered frames, unseen until they play.
struct FallingFood {
    Sprite* sprite = nullptr;
    std::string_view frames;

    /// Plays once the vessel has tipped.
    void fall() const;
};

/// Mirrored, as most of these pictures fall to the right and the small bowl pours to the left.
FallingFood addFallingFood(CookingStep& step, std::string_view frames, Point position, bool mirrored = true);

struct Bowlful {
    Sprite* panelTool;
    SmallBowl carrier;
    Sprite* contents;
    FallingFood falling;
};

struct BowlPour {
    Point over;
    Point contentsOver;
    Duration hold;  ///< how long the bowl stays tipped
    Point exit = kExitRight;
};

Drag smallBowlTool(CookingStep& step, const Bowlful& bowlful, const BowlPour& pour);

// Grated cheese, lifted off its plate by the handful. It melts into `layer`.

Drag cheeseTool(CookingStep& step, Sprite* panelTool, Sprite* cheese, Sprite* layer, Point over);

// Shakers.

struct Shaker {
    Sprite* body = nullptr;
    Node* grains = nullptr;
};

Shaker addShaker(CookingStep& step, std::string_view file, std::string_view grainsFile = "saltParticle.plist");
Drag shakerTool(CookingStep& step, Sprite* panelTool, const Shaker& shaker, Point over);

// The water jug, which is carried itself.

struct JugPour {
    Point spout;  ///< in the jug's own space
    Point probeOffset;
    bool jumpsToFinger = false;
    Point home;
    Point over;
    Point exit{atX(1278), over.y};  ///< as a rule straight out to the right
};

/// Gives the jug its stream, too. `layer` is the water where it lands.
Drag jugTool(CookingStep& step, Sprite* jug, Sprite* layer, const JugPour& pour);

}  // namespace game
