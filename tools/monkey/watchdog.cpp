/*
 * Remembers from platform events which ads are up, and throws a Fault at the first rule that a
 * frame breaks. The rules compare the live scenes, the loops and the ads with what the player is
 * doing to the device. check() knows of the ads only through hear(), so it must be told of events
 * as they come.
 */
#include "watchdog.h"

#include <algorithm>

namespace monkey {
namespace {

// The subject leads the message, as in "MixSound.mp3 sounds twice over".
void require(bool holds, std::string_view otherwise, std::string_view subject = {}) {
    if (!holds) throw Fault(std::string(subject).append(otherwise));
}

void checkLoops(const headless::Game& game, bool fingerDown) {
    const bool underPopup = game.scene().name == kPopup;
    const std::vector<std::string> sounding = game.audio().soundingLoops();
    for (const std::string& loop : sounding) {
        // Every step is entered and left through a transition, and none starts a loop before it has been touched.
        require(engine::scenes().count() == 1 || underPopup, " has outlived its scene", loop);
        require(!underPopup, " sounds under the pop-up", loop);
        require(std::ranges::count(sounding, loop) == 1, " sounds twice over", loop);
        require(loop != "MixSound.mp3" || fingerDown, " sounds with no finger down", loop);
    }
    for (const std::string& loop : game.audio().pausedLoops()) require(underPopup, " was left paused", loop);
}

}  // namespace

void Watchdog::hear(const headless::Event& event) {
    if (event.kind != headless::Event::Kind::platform) return;
    if (event.text == "Show_Banner_Top") bannerShown_ = true;
    if (event.text == "hide_Banner") bannerShown_ = false;
    if (event.text == "Show_Box_portrait_Top") boxAdShown_ = true;
    if (event.text == "Hide_Box") boxAdShown_ = false;
}

void Watchdog::check(const headless::Game& game, Handling handling) const {
    const std::string_view scene = game.scene().name;
    const bool settled = engine::scenes().isSettled();
    // Two scenes are alive during a transition, and also when the pop-up has settled over the
    // scene it interrupts. Otherwise there is just one.
    require(engine::scenes().count() == (settled && scene != kPopup ? 1 : 2), "a scene too many or too few is alive");

    require(!(bannerShown_ && boxAdShown_), "the banner and the box ad are both shown");
    // The ad may linger while scenes change, but once they settle only these two scenes may have
    // it.
    require(!boxAdShown_ || !settled || scene == kPopup || scene == "LoadingScreen", "the box ad was left up");

    // This holds both ways: the music must pause in the background and must not be paused
    // elsewhere, even under the pop-up.
    require(game.audio().musicPaused() == handling.inBackground, "the music pauses other than in the background");
    checkLoops(game, handling.fingerDown);
}

}  // namespace monkey
