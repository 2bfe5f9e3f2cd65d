#pragma once

#include "game/platform/ad_bridge.h"

/// While the player waits or decides, a box ad takes the banner's place.
namespace game {

inline void swapBannerForBoxAd() {
    AdBridge::Hide_Banner();
    AdBridge::Show_BoxAD_portrait_Top();
}

inline void swapBoxAdForBanner() {
    AdBridge::Show_Banner_Top();
    AdBridge::Hide_BoxAD();
}

}  // namespace game
