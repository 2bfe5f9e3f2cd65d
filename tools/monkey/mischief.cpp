#include "mischief.h"

#include "child.h"
#include "tools/walkthrough/player.h"

namespace monkey {
namespace {

void dawdle(Playtime& play) {
    play.wait(play.upTo(play.oneIn(4) ? 3.0s : 0.3s));
}

void tapAnywhere(Playtime& play) {
    play.tap(play.anywhere());
}

/// Hidden things and things on the move as well, and often several times in a row.
void pokeSomething(Playtime& play) {
    const Point point = play.somewhereOn(*play.anyOf(play.game().scene().layer->children()));
    for (int taps = play.roll(1, 4); taps > 0; --taps) play.tap(point);
}

void wander(Playtime& play) {
    for (int moves = play.roll(0, 6); moves > 0; --moves) play.move(play.anywhere());
}

void scribble(Playtime& play) {
    play.press(play.anywhere());
    wander(play);
}

void startAndForget(Playtime& play) {
    if (play.gestures().empty()) return pokeSomething(play);
    const Gesture gesture = play.anyOf(play.gestures());
    reachFor(play, gesture);
    if (play.oneIn(2)) wander(play);
    if (play.oneIn(3)) carry(play, gesture, play.roll(1, walkthrough::kStirMoves / 2));
}

/// The same gesture over and over, so as to catch the very frame in which the game lets it through.
void hammer(Playtime& play) {
    if (play.gestures().empty()) return pokeSomething(play);
    const Gesture gesture = play.anyOf(play.gestures());
    const bool carries = play.oneIn(2);
    for (int times = play.roll(2, 25); times > 0; --times) {
        reachFor(play, gesture);
        if (carries) carry(play, gesture, 2);
    }
}

void visitBackground(Playtime& play) {
    play.background();
    if (play.oneIn(3)) tapAnywhere(play);
    if (play.oneIn(3)) dawdle(play);
    play.foreground();
}

/// Seldom for good, or the last steps of a recipe would never be seen.
void pressBack(Playtime& play) {
    if (play.scene() == "HelloWorld" && !play.oneIn(50)) return;
    if (play.scene() == "LevelScreen" && !play.oneIn(4)) return;
    if (!play.oneIn(4) || !play.tap("level.png")) play.back();
}

void answerPopup(Playtime& play) {
    if (play.oneIn(60)) {
        play.tap("blur_yes.png");
    } else if (play.oneIn(2)) {
        play.tap("blur_no.png");
    } else {
        play.back();
    }
}

void answerOffer(Playtime& play) {
    if (!play.tap(play.oneIn(4) ? "WVidAdPopBtnY.png" : "WVidAdPopBtnN.png")) tapAnywhere(play);
}

using Prank = void (*)(Playtime&);

// Those that are listed twice come twice as often.
constexpr Prank kPranks[]{dawdle,          dawdle,    tapAnywhere,    pokeSomething,  pokeSomething,
                          scribble,        wander,    startAndForget, startAndForget, hammer,
                          visitBackground, pressBack, answerOffer};
constexpr Prank kPopupPranks[]{dawdle, scribble, visitBackground, answerPopup, answerPopup, answerPopup};

}  // namespace

void misbehave(Playtime& play) {
    (play.scene() == kPopup ? play.anyOf(kPopupPranks) : play.anyOf(kPranks))(play);
}

}  // namespace monkey
