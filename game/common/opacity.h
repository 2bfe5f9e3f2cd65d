#pragma once

#include <cstdint>

#include "game/common/prelude.h"

/// A touchable sprite's opacity is also its state. The eye cannot tell armed from busy.
namespace game {

constexpr std::uint8_t kArmed = 255;  ///< a tap or pick is accepted
constexpr std::uint8_t kBusy = 254;   ///< seen, but not accepted
constexpr std::uint8_t kHidden = 0;
constexpr std::uint8_t kShown = 255;  ///< for what is never touched

inline bool isArmed(const Node* node) {
    return node->opacity == kArmed;
}

/// Whether the touch is on the node while it is armed.
inline bool isTapped(const Node* node, Point screenPoint) {
    return isArmed(node) && node->isUnder(screenPoint);
}

// As steps of a sequence.

inline Action arm() {
    return fadeTo(0s, kArmed);
}

inline Action appear() {
    return fadeTo(0s, kShown);
}

inline Action vanish() {
    return fadeTo(0s, kHidden);
}

}  // namespace game
