#pragma once

#include <functional>
#include <vector>

#include "game/common/opacity.h"

namespace game {

using Callback = std::function<void()>;

/// Something that the player carries to a target. It drops the moment it gets there, with the finger still down.
struct Drag {
    Sprite* gate;                        ///< must be armed for the pick, which disarms it
    Sprite* grip = gate;                 ///< what the finger must land on
    std::uint8_t gateWhileHeld = kBusy;  ///< hidden where the finger carries a copy of it
    std::vector<Sprite*> carried;
    bool jumpsToFinger = true;  ///< at the pick already, not only with the first move
    Point probeOffset;          ///< from the finger to the part that must reach the target
    float probeGrowth = 1;
    Duration returnTime = 0.8s;  ///< after a miss, until the gate is armed and the hint shown again

    std::function<bool()> allowed;  ///< a further condition for the pick
    Callback picked;
    std::function<bool()> hasArrived;  ///< called once for each move; by default, whether the probe meets the drop area
    Callback dropped;
    Callback missed;  ///< the finger lifted too soon: send the carried sprites home
};

}  // namespace game
