/*
 * Plays as an impatient child would, one turn at a time: each turn looks at the scene and picks
 * one thing to do. Choices come from the Playtime, which also carries out the touches. Known
 * buttons go first, then the scenes for choosing and serving, and cooking is what remains.
 */
#include "child.h"

#include "game/app/globals.h"
#include "tools/headless/sight.h"
#include "tools/walkthrough/player.h"
#include "tools/walkthrough/routes.h"

namespace monkey {
namespace {

Point onScreen(const Playtime& play, Point inLayer) {
    return play.game().scene().layer->toScreen()(inLayer);
}

}  // namespace

void reachFor(Playtime& play, const Gesture& gesture) {
    play.lift();
    const std::vector<engine::Sprite*> sprites = headless::spritesShowing(gesture.picture);
    // With such a sprite in sight, about half of the presses go somewhere on one of them, and the
    // others to the gesture's own point.
    play.press(sprites.empty() || play.oneIn(2) ? onScreen(play, gesture.from)
                                                : play.somewhereOn(*play.anyOf(sprites)));
}

void carry(Playtime& play, const Gesture& gesture, int stirMoves) {
    if (gesture.kind == Gesture::Kind::tap) return;
    const int moves = gesture.kind == Gesture::Kind::stir ? stirMoves : 1;
    for (int count = 0; count < moves; ++count) {
        // A stir swings between the target and 30 to its right: counts 0, 2 and 4 are at the
        // target, 1 and 3 beside it. A single move goes to the target itself.
        play.move(onScreen(play, gesture.to.finger + Point{count % 2 == 0 ? 0.0f : 30.0f, 0}));
    }
}

Child::Child(Playtime& play)
    : play_(play), visit_(play.visit()), favouriteRecipe_(play.roll(1, walkthrough::kRecipes)) {}

void Child::takeTurn() {
    // Cooking can leave the finger down at the end of a turn.
    play_.lift();
    play_.wait(play_.upTo(0.2s));
    if (isDone()) return;
    if (play_.tap("blur_no.png") || play_.tap("WVidAdPopBtnY.png") || play_.tap("mainscreen_play.png")) return;

    if (play_.scene() == "LevelScreen") return chooseRecipe();
    if (play_.scene() == "DecorationView") return serve();
    if (!play_.gestures().empty()) cook();
}

void Child::chooseRecipe() {
    // One step a turn: with LEVEL at 1 and a favourite of 3, next.png is tapped, and the recipe's
    // own button only once LEVEL is 3.
    if (game::LEVEL == favouriteRecipe_) {
        play_.tap("Levelbutton_" + std::to_string(favouriteRecipe_) + ".png");
    } else {
        play_.tap(game::LEVEL < favouriteRecipe_ ? "next.png" : "prev.png");
    }
    play_.wait(play_.upTo(1s));
}

// The hand says when there is something to do, and goes as soon as the right thing is touched.
void Child::cook() {
    constexpr Duration kLongerThanAnyFrying = 15s;
    const auto handIsShown = [this] {
        // The order matters: spriteShowing() throws when nothing shows the hand, so the first two
        // tests must rule out an ended visit and a popup.
        return !isDone() && play_.scene() != kPopup && headless::spriteShowing("handIndication.png").visible;
    };

    const Duration since = play_.game().now();
    while (!handIsShown()) {
        if (isDone() || play_.tap("next.png")) return;
        // Measured by the game's clock, so the speed of the machine has no say in it.
        if (play_.game().now() - since > kLongerThanAnyFrying) throw Fault("no hint comes");
        play_.wait(play_.upTo(0.5s));
    }

    const walkthrough::Gestures gestures = play_.gestures();  // a copy: the scene may end meanwhile
    for (std::size_t tries = 0; tries < gestures.size(); ++tries) {
        const Gesture& gesture = play_.anyOf(gestures);
        reachFor(play_, gesture);
        // The hand is still there, so that touch was not the right one; another gesture is drawn,
        // at most as many times as there are gestures.
        if (handIsShown()) continue;
        // Gestures that start from the same picture cannot be told apart by the touch, so each of
        // their moves is made in turn.
        for (const Gesture& alike : gestures) {
            if (alike.picture == gesture.picture) carry(play_, alike, walkthrough::kStirMoves);
        }
        return;
    }
}

// Going round the table of gestures falls into step with the scene, whichever panel was left open.
void Child::serve() {
    if (headless::isSeen(headless::spriteShowing("refresh.png"))) {
        play_.tap(play_.oneIn(2) ? "refresh.png" : "next.png");
        return;
    }
    // With three gestures the turns go 0, 1, 2, 0. The gesture is copied, as the scene can change
    // during the wait.
    const Gesture gesture = play_.gestures()[servingTurn_++ % play_.gestures().size()];
    play_.wait(gesture.armed);
    play_.tap(onScreen(play_, gesture.from));
}

}  // namespace monkey
