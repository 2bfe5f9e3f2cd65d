/*
 * Pages through the cards: each tap on the button sends the current card out and the next one in,
 * until the last calls `read`.
 */
#include "game/cooking/info_cards.h"

#include "game/common/numbered.h"
#include "game/cooking/moves.h"

namespace game {
namespace {

constexpr Point kInView = at(384, 512);

Action pop() {
    return bounce(0.2s, scaled(1.1f), scaled(1));
}

}  // namespace

InfoCards::InfoCards(CookingStep& step, const Deck& deck, Callback read)
    : exit(at(deck.exitX, 512)), read(std::move(read)) {
    for (const std::string& file : numberedUpTo(deck.files, deck.count)) {
        infoCards.push_back(step.addSprite(file, at(1300, 512)));
    }
    infoCards.front()->run(together(springTo(0s, kInView, 1s), call(popupSound)));

    nextButton = step.addSprite("next.png", {700, topBarY()}, {.scale = 0, .opacity = kBusy});
    nextButton->run(sequence(wait(deck.buttonAfter), pop(), arm()));
    // The tap holds `this`, so the object must stay where it is while the step takes touches.
    step.addTap(nextButton, kArmed, [this] { turnPage(); });
}

void InfoCards::turnPage() {
    playSound("Click1.mp3");
    playSound("closecamera.mp3");
    // Busy until the next card is in, so that a quick second tap cannot skip one.
    nextButton->opacity = kBusy;
    nextButton->run(sequence(pop(), scaleTo(0.1s, 0)));
    infoCards[infoPage]->run(springTo(0.5s, exit, 1s));
    // With two cards, the second tap makes this 2 and calls `read`.
    if (++infoPage == infoCards.size()) return read();

    infoCards[infoPage]->run(sequence(springTo(0.5s, kInView, 1s), call(popupSound)));
    nextButton->run(sequence(wait(2s), pop(), arm()));
}

}  // namespace game
