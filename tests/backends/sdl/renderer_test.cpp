#include "backends/sdl/renderer.h"

#include <gmock/gmock.h>

#include "game/app/game_app.h"
#include "tests/support/scratch_folder.h"

namespace sdl {
namespace {

using engine::Box;

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kClear{0, 0, 0, 0};
constexpr Box kScreen{{0, 0}, {100, 100}};

MATCHER_P(LooksLike, colour, "") {
    *result_listener << "which is " << +arg.red << ' ' << +arg.green << ' ' << +arg.blue;
    return std::abs(arg.red - colour.red) + std::abs(arg.green - colour.green) + std::abs(arg.blue - colour.blue) < 12;
}

Window windowWithDriver(const char* driver) {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, driver, SDL_HINT_OVERRIDE);
    return Window::offscreen({200, 400}, game::GameApp().surfaceAttributes());
}

/// With the renderer that we ask for, and with the plainest that we may have to fall back on.
class SdlRenderer : public testing::TestWithParam<const char*> {
protected:
    SdlRenderer() { list.clear({100, 100}); }

    std::string png(int width, const std::vector<Pixel>& pixels) {
        Bitmap bitmap(width, static_cast<int>(pixels.size()) / width);
        bitmap.pixels.assign(pixels.begin(), pixels.end());
        savePng(bitmap, folder.path() / "made.png");
        return readFile(folder.path() / "made.png");
    }

    Bitmap picture() {
        renderer.draw(list);
        return window.capture();
    }

    ScratchFolder folder;
    Window window = windowWithDriver(GetParam());
    Renderer renderer{window};
    engine::Assets assets{folder.path(), renderer};
    engine::DrawList list;
};

INSTANTIATE_TEST_SUITE_P(Drivers, SdlRenderer, testing::Values("opengles2", "software"),
                         [](const auto& test) { return test.param; });

TEST_P(SdlRenderer, StretchesTheDesignSpaceOverTheWindowWithItsOriginAtTheBottom) {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(window.renderer(), &info);
    ASSERT_STREQ(info.name, GetParam());

    const auto flag = assets.embeddedImage("flag", png(2, {kRed, kGreen, kBlue, kWhite}));
    list.add(flag.get(), {}, {}, {{0, 0}, {50, 50}}, {});
    list.add(flag.get(), {.left = 1, .right = 0}, {}, {{50, 50}, {100, 100}}, {});

    Bitmap shown = picture();
    EXPECT_THAT(shown.at(2, 202), LooksLike(kRed));
    EXPECT_THAT(shown.at(97, 202), LooksLike(kGreen));
    EXPECT_THAT(shown.at(2, 397), LooksLike(kBlue));
    EXPECT_THAT(shown.at(102, 2), LooksLike(kGreen));
    EXPECT_THAT(shown.at(50, 100), LooksLike(kBlack));
}

TEST_P(SdlRenderer, BlendsBackToFrontHoweverLongARunOfOneImageIs) {
    const auto white = assets.embeddedImage("white", png(1, {kWhite}));
    for (int quad = 0; quad < 5000; ++quad) list.add(white.get(), {}, {0, 0, 255}, {{0, 0}, {1, 1}}, {});
    list.add(white.get(), {}, {255, 0, 0}, {{10, 0}, {100, 100}}, {});
    list.add(nullptr, {}, {0, 255, 0, 128}, {{50, 0}, {100, 100}}, {});
    list.add(white.get(), {}, {0, 0, 255, 128}, {{75, 0}, {100, 100}}, {});

    Bitmap shown = picture();
    EXPECT_THAT(shown.at(0, 399), LooksLike(kBlue));
    EXPECT_THAT(shown.at(50, 100), LooksLike(kRed));
    EXPECT_THAT(shown.at(120, 100), LooksLike(Pixel{127, 128, 0}));
    EXPECT_THAT(shown.at(180, 100), LooksLike(Pixel{63, 64, 128}));
    EXPECT_EQ(shown.at(180, 100).alpha, 255);
}

TEST_P(SdlRenderer, FiltersAnEdgeSmoothlyAndWithoutADarkFringe) {
    const auto edge = assets.embeddedImage("edge", png(2, {kRed, kClear, kRed, kClear}));
    list.add(nullptr, {}, {}, kScreen, {});
    list.add(edge.get(), {}, {}, kScreen, {});

    EXPECT_THAT(picture().at(100, 200), LooksLike(Pixel{255, 128, 128}));
}

TEST_P(SdlRenderer, ForgetsClosedImagesWhetherDrawnOrStillBeingDecoded) {
    const std::string large = png(500, std::vector(500UL * 500, kRed));
    const auto kept = assets.embeddedImage("kept", png(2, {kGreen, kGreen}));
    list.add(assets.embeddedImage("drawn", large).get(), {}, {}, kScreen, {});
    picture();
    for (int image = 0; image < 20; ++image) assets.embeddedImage(std::to_string(image), large);
    EXPECT_EQ(renderer.decodedBytes(), 21 * 1'000'000 + 8);

    assets.closeUnusedImages();
    EXPECT_EQ(renderer.decodedBytes(), 8);
    list.clear({100, 100});
    list.add(kept.get(), {}, {}, kScreen, {});
    EXPECT_THAT(picture().at(100, 200), LooksLike(kGreen));
}

TEST_P(SdlRenderer, NamesADamagedImageInsteadOfDrawingIt) {
    std::string damaged = png(1, {kRed});
    damaged[damaged.find("IDAT") + 6] ^= 0x55;
    list.add(assets.embeddedImage("pan.png", damaged).get(), {}, {}, kScreen, {});

    EXPECT_THAT([&] { picture(); }, testing::ThrowsMessage<engine::AssetError>(testing::StartsWith("pan.png: ")));
}

}  // namespace
}  // namespace sdl
