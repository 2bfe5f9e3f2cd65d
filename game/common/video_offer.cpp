/*
 * Runs a pop-up whose opacity doubles as its state: closed, asking or moving. Opening and closing
 * set it to moving at once, and a delayed step sets the next state when the motion ends. Answers
 * count only while it is asking.
 */
#include "game/common/video_offer.h"

#include "game/common/game_layer.h"
#include "game/common/generator_class.h"
#include "game/common/sounds.h"

namespace game {
namespace {

constexpr std::uint8_t kClosed = 255;
constexpr std::uint8_t kAsking = 254;
constexpr std::uint8_t kMoving = 253;

constexpr int kAboveEverything = 99;

Action become(std::uint8_t state) {
    return sequence(wait(VideoOffer::kMoveTime), fadeTo(0s, state));
}

}  // namespace

VideoOffer::VideoOffer(std::string_view picture) {
    setZ(kAboveEverything);
    scale = scaled(1);

    videoPopupShade = Gen.GetSprite(this, GeneratorClass::unscaled, "blank.png", visibleSize().centre());
    videoPopupShade->opacity = kHidden;
    videoPopup = Gen.GetSprite(this, GeneratorClass::unscaled, picture, visibleSize().centre());
    videoPopup->scale = 0;
    // A child of the pop-up, so it grows and shrinks with it.
    videoYesButton = Gen.GetSprite(videoPopup, GeneratorClass::unscaled, "WVidAdPopBtnY.png", {140, 100});
    videoNoButton = Gen.GetSprite(videoPopup, GeneratorClass::unscaled, "WVidAdPopBtnN.png", {340, 100});
}

bool VideoOffer::isClosed() const {
    return videoPopup->opacity == kClosed;
}

void VideoOffer::open() {
    videoPopup->opacity = kMoving;
    videoPopupShade->run(fadeIn(kMoveTime));
    // 0.2 s and 0.5 s add up to kMoveTime, so the state set by become() below changes just as the
    // motion ends.
    videoPopup->run(sequence(wait(0.2s), scaleTo(0.5s, 1, Ease::backOut)));
    videoPopup->run(become(kAsking));
}

bool VideoOffer::isAcceptedBy(Point screenPoint) {
    if (videoPopup->opacity != kAsking) return false;
    const bool accepted = videoYesButton->isUnder(screenPoint);
    if (!accepted && !videoNoButton->isUnder(screenPoint)) return false;

    (accepted ? videoYesButton : videoNoButton)->run(bounce(0.1s, 0.9f, 1));
    audio().playEffect(kClick);
    if (!accepted) close();
    // An accepted offer is still asking here. Until the caller closes it, another tap would be
    // accepted again.
    return accepted;
}

void VideoOffer::close() {
    // Shares the motion, then adds the step to closed that closeForGood() leaves out.
    closeForGood();
    videoPopup->run(become(kClosed));
}

void VideoOffer::closeForGood() {
    videoPopup->opacity = kMoving;
    videoPopupShade->run(fadeOut(kMoveTime));
    videoPopup->run(sequence(wait(0.2s), scaleTo(0.5s, 0, Ease::backIn)));
}

}  // namespace game
