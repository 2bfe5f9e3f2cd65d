#pragma once

#include <optional>

#include "game/cooking/mixing_bowl.h"
#include "game/cooking/shaping_board.h"
#include "game/cooking/spoon.h"

namespace game {

/// The first stage: spoonfuls of filling are rolled into balls.
struct Shaping {
    struct Leftover {
        float scale;
        Duration sinking = 0.2s;
    };

    float propScale = 1;  ///< of the bowl, the plates, the spoons and the flour
    Point boardStart;
    Point board;
    float boardScale = 1;

    std::string_view mixture;
    Point bowlStart;
    Point bowl;
    float bowlScale = 0.8f;           ///< once it has made room
    std::vector<Leftover> leftovers;  ///< in the bowl, after each spoonful is taken

    std::string_view spoonFill;
    Point spoonAnchor{0.9f, 0.8f};
    Point spoonStart;
    Point spoonRest;
    Point spoonProbeOffset = at(-180, -20);
    Point spoonOver;
    Point fillLanding;

    std::string_view lump;
    std::string_view ball;
    Point boardBall;
    Point ballHome = boardBall;  ///< after a miss
    Rolling rolling;

    Point plateStart;
    Point plate;
    Points places = threePlaces();
    Points plateSlots;
    BallPraise ballPraise;
};

/// The second stage: the board is floured and the balls go over it again.
struct Flouring {
    Point boardFlour;
    Point iconStart;
    Point icon;
    bool pickedByIcon = false;  ///< otherwise by the spoon
    Point spoonStart;
    Point spoon;
    Point fall;
    SpoonPour pour;
    bool clicks = true;

    Point firstPlate;  ///< where it moves aside to
    Points platePositions;
    Point secondPlate;
    std::string_view ball;
    Points places = threePlaces();
    BallPraise ballPraise;
    Duration praiseChangesAfter;  ///< with 0, the first stage's last ball already gets this stage's sparkle
};

/// Its hints: 1 the spoon to the board, 2 the rolling hand, 3 the ball to the plate; for the flouring, 4 the flour to
/// the board, 5 a ball to the board.
class ShapingStep : public CookingStep {
protected:
    ShapingStep(const StepFrame& frame, Shaping shaping, std::optional<Flouring> flouring = {});

    /// The plate is full. By default the flouring follows.
    virtual void allShaped();

    Spoon flourSpoon;

private:
    void addSprites();
    void addFlouringSprites();
    void setBackground();
    void scoop(std::size_t spoonfulsTaken, Duration mixtureSinksAfter);
    void dropLump();
    void addFlourDrag();

    Shaping shaping;
    std::optional<Flouring> flouring;

    Sprite* board = nullptr;
    Sprite* boardFlour = nullptr;
    MixingBowl bowl;
    Sprite* bowlMixture = nullptr;
    Plate firstPlate;
    Plate secondPlate;
    Sprite* flourIcon = nullptr;
    Sprite* flourPourAnim = nullptr;
    Sprite* boardBall = nullptr;
    Spoon scoopSpoon;
    std::optional<ShapingBoard> shapingBoard;
};

}  // namespace game
