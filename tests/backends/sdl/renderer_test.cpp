/*
 * Draws lists of quads into offscreen windows and reads pixels back, once for each of two SDL
 * render drivers. Images are written as real PNG files, opened through the engine's assets, which
 * tell the renderer of them, and drawn from a list whose design space is 100 by 100. In the usual
 * window of 300 by 500, a design unit is therefore 3 pixels wide and 5 high, with y upwards in the
 * list and downwards in the captured bitmap.
 */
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
    // Adds up the differences of the three channels and leaves out alpha, which a test must check
    // by itself. The slack is for rounding that differs between drivers.
    return std::abs(arg.red - colour.red) + std::abs(arg.green - colour.green) + std::abs(arg.blue - colour.blue) < 12;
}

/// 3:5, the phone's shape, unless asked for another.
Window windowWithDriver(const char* driver, engine::Size pixels = {300, 500}) {
    // SDL reads the hint when it creates a renderer, so it is set before the window is made. The
    // override priority wins over an environment variable of the same name.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, driver, SDL_HINT_OVERRIDE);
    return Window::offscreen(pixels, game::GameApp().surfaceAttributes());
}

/// With the renderer that we ask for, and with the plainest that we may have to fall back on.
class SdlRenderer : public testing::TestWithParam<const char*> {
protected:
    SdlRenderer() { list.clear({100, 100}); }

    // Takes rows from the top; the height follows from the count, so that must be a multiple of
    // the width. The one file is overwritten by each call, which is harmless as its bytes are
    // returned.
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
    // Each member from here on uses earlier ones. Destruction runs backwards, so the assets go
    // while the renderer they refer to still exists.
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
    // SDL may fall back on another driver when the one asked for is missing, and the test would
    // then prove nothing about it.
    ASSERT_STREQ(info.name, GetParam());

    const auto flag = assets.embeddedImage("flag", png(2, {kRed, kGreen, kBlue, kWhite}));
    list.add(flag.get(), {}, {}, {{0, 0}, {50, 50}}, {});
    // Left and right are swapped, which mirrors the picture: its top left pixel, at 153,3 in the
    // window, is green instead of red.
    list.add(flag.get(), {.left = 1, .right = 0}, {}, {{50, 50}, {100, 100}}, {});

    Bitmap shown = picture();
    // Samples lie close to the corners, where smoothing between the four colours has no effect.
    EXPECT_THAT(shown.at(3, 253), LooksLike(kRed));
    EXPECT_THAT(shown.at(146, 253), LooksLike(kGreen));
    EXPECT_THAT(shown.at(3, 496), LooksLike(kBlue));
    EXPECT_THAT(shown.at(153, 3), LooksLike(kGreen));
    EXPECT_THAT(shown.at(75, 125), LooksLike(kBlack));
}

// In 600 by 300 the screen is 300 * 3 / 5 = 180 wide from x = 210, so its last column is 389. In
// 240 by 700 it is 400 high, from row 150 to 549.
TEST_P(SdlRenderer, ShowsThePhoneScreenCentredOnBlackInAWindowOfAnyOtherShape) {
    const auto white = assets.embeddedImage("white", png(1, {kWhite}));
    list.add(white.get(), {}, {255, 0, 0}, {{-50, -50}, {150, 150}}, {});  // spills over every edge
    list.add(white.get(), {}, {}, {{0, 0}, {1, 1}}, {});                   // marks the origin

    const struct {
        engine::Size window;
        int left, top, right, bottom;  ///< the screen's outermost pixels
    } kCases[]{{{600, 300}, 210, 0, 389, 299}, {{240, 700}, 0, 150, 239, 549}};
    for (const auto& [size, left, top, right, bottom] : kCases) {
        SCOPED_TRACE(testing::Message() << size.width << 'x' << size.height);
        Window window = windowWithDriver(GetParam(), size);
        Renderer drawing{window};
        // The assets told only the fixture's renderer of this image, so the new one has to be told
        // by hand.
        drawing.imageOpened(*white);
        drawing.draw(list);
        Bitmap shown = window.capture();

        EXPECT_THAT(shown.at(left, bottom), LooksLike(kWhite));
        for (const auto& [x, y] : {std::pair{left, top}, {right, top}, {right, bottom}}) {
            EXPECT_THAT(shown.at(x, y), LooksLike(kRed)) << x << ' ' << y;
        }
        for (const auto& [x, y] :
             {std::pair{left - 1, top}, {right + 1, bottom}, {left, top - 1}, {right, bottom + 1}}) {
            // Along the sides where the screen fills the window, the neighbouring pixel does not
            // exist.
            if (x >= 0 && y >= 0 && x < shown.width && y < shown.height) {
                EXPECT_THAT(shown.at(x, y), LooksLike(kBlack)) << x << ' ' << y;
            }
        }
    }
}

// Half green over red gives 127,128,0, and half blue over that gives 63,64,128, so any change of
// order shows. A null image is a plain fill in the quad's colour.
TEST_P(SdlRenderer, BlendsBackToFrontHoweverLongARunOfOneImageIs) {
    const auto white = assets.embeddedImage("white", png(1, {kWhite}));
    for (int quad = 0; quad < 5000; ++quad) list.add(white.get(), {}, {0, 0, 255}, {{0, 0}, {1, 1}}, {});
    list.add(white.get(), {}, {255, 0, 0}, {{10, 0}, {100, 100}}, {});
    list.add(nullptr, {}, {0, 255, 0, 128}, {{50, 0}, {100, 100}}, {});
    list.add(white.get(), {}, {0, 0, 255, 128}, {{75, 0}, {100, 100}}, {});

    Bitmap shown = picture();
    EXPECT_THAT(shown.at(0, 499), LooksLike(kBlue));
    EXPECT_THAT(shown.at(75, 125), LooksLike(kRed));
    EXPECT_THAT(shown.at(180, 125), LooksLike(Pixel{127, 128, 0}));
    EXPECT_THAT(shown.at(270, 125), LooksLike(Pixel{63, 64, 128}));
    EXPECT_EQ(shown.at(270, 125).alpha, 255);
}

// The clear pixels are black underneath. Mixing colour and alpha separately would give half of a
// dark red over white, about 191,128,128; weighting colour by alpha keeps the red at 255.
TEST_P(SdlRenderer, FiltersAnEdgeSmoothlyAndWithoutADarkFringe) {
    const auto edge = assets.embeddedImage("edge", png(2, {kRed, kClear, kRed, kClear}));
    list.add(nullptr, {}, {}, kScreen, {});
    list.add(edge.get(), {}, {}, kScreen, {});

    EXPECT_THAT(picture().at(150, 250), LooksLike(Pixel{255, 128, 128}));
}

TEST_P(SdlRenderer, ForgetsClosedImagesWhetherDrawnOrStillBeingDecoded) {
    const std::string large = png(500, std::vector(500UL * 500, kRed));
    const auto kept = assets.embeddedImage("kept", png(2, {kGreen, kGreen}));
    list.add(assets.embeddedImage("drawn", large).get(), {}, {}, kScreen, {});
    picture();
    for (int image = 0; image < 20; ++image) assets.embeddedImage(std::to_string(image), large);
    // Each large image takes 500 * 500 * 4 = 1,000,000 bytes, the drawn one and twenty undrawn
    // ones alike, and the kept one 2 * 4 = 8.
    EXPECT_EQ(renderer.decodedBytes(), 21 * 1'000'000 + 8);

    assets.closeUnusedImages();
    EXPECT_EQ(renderer.decodedBytes(), 8);
    // The list still holds a bare pointer to the closed image, so it is emptied before the next
    // drawing.
    list.clear({100, 100});
    list.add(kept.get(), {}, {}, kScreen, {});
    EXPECT_THAT(picture().at(150, 250), LooksLike(kGreen));
}

TEST_P(SdlRenderer, NamesADamagedImageInsteadOfDrawingIt) {
    std::string damaged = png(1, {kRed});
    // Skips the four letters and two bytes of data, then spoils one byte of the compressed pixels.
    // The header stays whole, so the image opens and the fault appears only on drawing.
    damaged[damaged.find("IDAT") + 6] ^= 0x55;
    list.add(assets.embeddedImage("pan.png", damaged).get(), {}, {}, kScreen, {});

    EXPECT_THAT([&] { picture(); }, testing::ThrowsMessage<engine::AssetError>(testing::StartsWith("pan.png: ")));
}

}  // namespace
}  // namespace sdl
