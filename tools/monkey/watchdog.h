#pragma once

#include <stdexcept>

#include "tools/headless/game.h"

namespace monkey {

/// Something that must never happen, in one line.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr std::string_view kPopup = "Ad_Popup";

/// Knows what must hold at the end of every frame, whatever the player does.
class Watchdog {
public:
    /// What the player is doing to the device.
    struct Handling {
        bool fingerDown = false;
        bool inBackground = false;
    };

    void hear(const headless::Event& event);
    /// Throws a Fault.
    void check(const headless::Game& game, Handling handling) const;

private:
    bool bannerShown_ = false;
    bool boxAdShown_ = false;
};

}  // namespace monkey
