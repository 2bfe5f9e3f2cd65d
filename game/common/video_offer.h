#pragma once

#include <string_view>

#include "game/common/prelude.h"

namespace game {

/// The pop-up that offers something locked in return for watching a video. A child of the scene's layer.
class VideoOffer : public Layer {
public:
    /// How long it takes to open or to close.
    static constexpr Duration kMoveTime = 0.7s;

    /// `picture` says what is on offer.
    explicit VideoOffer(std::string_view picture);

    /// Unless it is, touches are the offer's alone.
    bool isClosed() const;
    void open();
    /// Whether the touch accepts the offer; the scene then closes it. One that declines closes it here.
    [[nodiscard]] bool isAcceptedBy(Point screenPoint);
    void close();
    /// Goes away but never counts as closed, so that a scene about to leave takes no more touches.
    void closeForGood();

private:
    Sprite* videoPopupShade;
    Sprite* videoPopup;  ///< its opacity is the offer's state
    Sprite* videoYesButton;
    Sprite* videoNoButton;
};

}  // namespace game
