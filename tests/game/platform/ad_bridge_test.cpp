/*
 * Checks how the platform's text becomes a banner height and how an ad report gets from another
 * thread to the listener. The report waits for the next frame, and the listener is a global
 * pointer that the test sets and clears.
 */
#include "game/platform/ad_bridge.h"

#include <gmock/gmock.h>

#include <limits>
#include <thread>

#include "tools/headless/game.h"

namespace game {
namespace {

TEST(AdBridge, ReadsTheBannerHeightFromTheStartOfTheAnswer) {
    // Reading stops at the first character after the number. Text without a number gives 0, and a
    // number too large for int gives the nearer limit.
    constexpr auto kCases = std::to_array<std::pair<const char*, int>>({
        {"50", 50},
        {"  50px", 50},
        {"-7", -7},
        {"tall", 0},
        {"", 0},
        {"99999999999", std::numeric_limits<int>::max()},
        {"-99999999999", std::numeric_limits<int>::min()},
    });
    headless::Game run;
    for (const auto& [answer, height] : kCases) {
        run.platform().bannerAnswer = answer;
        EXPECT_EQ(AdBridge::Get_Banner_Height(), height) << '"' << answer << '"';
    }
}

struct IconListener final : AdBridgeListener {
    void onNativeAdIconReady(const std::string& path) override { paths.push_back(path); }

    std::vector<std::string> paths;
};

TEST(AdBridge, ANativeAdReportFromAnotherThreadReachesTheListenerOnlyWithTheNextFrame) {
    headless::Game run;
    cppNativeAdLoaded();
    run.step();  // nobody listens
    EXPECT_TRUE(native_available);

    IconListener icons;
    listener = &icons;
    // Joined before the check, so the report is complete and only the frame is still missing.
    std::thread(cppNativeAdLoaded).join();
    EXPECT_THAT(icons.paths, testing::IsEmpty());
    run.step();
    // `icons` is local, so the global pointer must not outlive it.
    listener = nullptr;
    EXPECT_THAT(icons.paths, testing::ElementsAre("./nativead_icon.png"));
}

}  // namespace
}  // namespace game
