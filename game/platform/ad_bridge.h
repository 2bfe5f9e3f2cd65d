#pragma once

#include <atomic>
#include <string>

namespace game {

/// Advertising and analytics, which are the platform side's business. The game never waits for them.
class AdBridge {
public:
    AdBridge() = delete;

    static void Show_Banner_Top();
    static void Hide_Banner();
    static void Show_BoxAD_portrait_Top();
    static void Hide_BoxAD();
    static void Show_InterstitialAD();
    static void ShowRewardedVideo();
    static void Show_MoreGames();
    static void firebase_event(const std::string& name);
    /// In device pixels; 0 while there is no banner, or no answer that reads as a number.
    static int Get_Banner_Height();
};

class AdBridgeListener {
public:
    virtual void onNativeAdIconReady(const std::string& path) = 0;

protected:
    ~AdBridgeListener() = default;
};

/// The platform side has reported a native ad. Written on whichever thread made the report.
inline std::atomic<bool> native_available = false;
/// Who is told of native ads, on the engine's thread. The game itself registers nobody.
inline AdBridgeListener* listener = nullptr;

/// The platform side's report that a native ad has loaded. May come on any thread.
void cppNativeAdLoaded();

}  // namespace game
