/*
 * Checks the arithmetic that places a 3:5 phone screen in a window, turns a pointer's position
 * into a design point and picks the size of the first window. Results become short texts, so that
 * each table reads as input and answer and a failure prints both. A position goes from window
 * units to pixels, then relative to the screen's rectangle, then to the design space with y turned
 * upwards.
 */
#include "backends/sdl/phone_screen.h"

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

#include "backends/sdl/window.h"

namespace engine {

// Stands in the namespace of Size because the test library finds printers by the argument's type.
void PrintTo(Size size, std::ostream* out) {
    *out << size.width << 'x' << size.height;
}

}  // namespace engine

namespace sdl {
namespace {

// It is 3:4 while the phone screen is 3:5, so the two axes scale differently and a mix-up between
// them shows.
constexpr engine::Size kDesign{768, 1024};

std::string text(const SDL_Rect& rectangle) {
    return std::to_string(rectangle.w) + 'x' + std::to_string(rectangle.h) + " at " + std::to_string(rectangle.x) +
           ',' + std::to_string(rectangle.y);
}

std::string rounded(float value) {
    // lround has no defined result for infinity or NaN, so those are printed as they are and
    // simply fail to match.
    return std::isfinite(value) ? std::to_string(std::lround(value)) : std::to_string(value);
}

std::string text(const Pointer& pointer) {
    if (!pointer.point) return "none";
    return rounded(pointer.point->x) + ' ' + rounded(pointer.point->y) +
           (pointer.onScreen ? " on the screen" : " on the black");
}

// One side fills the window and the other is rounded to the nearest pixel: 301 wide asks for
// 501.67 high, which becomes 502. The margin is halved and rounded down: 700 less 181 leaves 519,
// so the screen starts at 259.
TEST(PhoneScreen, IsTheLargestCentredRectangleOfItsShapeRoundedToThePixel) {
    const struct {
        engine::Size window;
        const char* screen;
    } kCases[]{
        {{768, 1280}, "768x1280 at 0,0"},
        {{800, 400}, "240x400 at 280,0"},
        {{300, 700}, "300x500 at 0,100"},
        // Scales that are not exact, where truncating would lose a row or a column.
        {{301, 700}, "301x502 at 0,99"},
        {{700, 301}, "181x301 at 259,0"},
        {{302, 503}, "302x503 at 0,0"},
        {{602, 998}, "599x998 at 1,0"},
    };
    for (const auto& [window, screen] : kCases) {
        EXPECT_EQ(text(phoneScreenIn(window)), screen) << "in a window of " << testing::PrintToString(window);
    }
}

// In the window of 300 by 250 units and 600 by 1000 pixels, 75,125 becomes pixel 150,500: a
// quarter across and half way up, 192 and 512. The right and bottom edges are exclusive, so a
// position equal to the window's size is already on the black. Points there still get coordinates,
// which may be negative or exceed the design space.
TEST(PhoneScreen, TakesAPositionInTheWindowsUnitsThroughItsPixelsToTheDesignSpace) {
    const struct {
        engine::Size units, pixels;
        SDL_Point position;
        const char* pointer;
    } kCases[]{
        {{300, 500}, {300, 500}, {75, 125}, "192 768 on the screen"},
        {{300, 500}, {600, 1000}, {75, 125}, "192 768 on the screen"},
        {{300, 500}, {600, 1000}, {300, 500}, "768 0 on the black"},
        {{300, 250}, {600, 1000}, {75, 125}, "192 512 on the screen"},  // taller pixels than wide
        // 800 by 400 pixels show the screen 240 wide from x = 280.
        {{400, 200}, {800, 400}, {140, 50}, "0 768 on the screen"},
        {{400, 200}, {800, 400}, {139, 50}, "-6 768 on the black"},
        {{800, 400}, {800, 400}, {279, 50}, "-3 896 on the black"},
        // 301 by 700 shows it 502 high from y = 99, so its last row is y = 600.
        {{301, 700}, {301, 700}, {0, 600}, "0 2 on the screen"},
        {{301, 700}, {301, 700}, {0, 601}, "0 0 on the black"},
        {{301, 700}, {301, 700}, {0, 98}, "0 1026 on the black"},
        // 602 by 998 pixels show it 599 wide from x = 1.
        {{301, 499}, {602, 998}, {0, 0}, "-1 1024 on the black"},
        {{301, 499}, {602, 998}, {150, 249}, "383 513 on the screen"},
        {{301, 499}, {602, 998}, {300, 498}, "768 2 on the black"},
    };
    for (const auto& [units, pixels, position, pointer] : kCases) {
        EXPECT_EQ(text(pointerAt(position, units, pixels, kDesign)), pointer)
            << position.x << ',' << position.y << " in a window of " << testing::PrintToString(units) << " units and "
            << testing::PrintToString(pixels) << " pixels";
    }
}

// A zero size leaves nothing to divide by, so the answer is no point at all instead of an infinite
// one. Units and pixels are tried separately because each is a divisor of its own.
TEST(PhoneScreen, AWindowWithNoAreaGivesNoPoint) {
    for (const engine::Size units : {engine::Size{0, 0}, engine::Size{300, 0}, engine::Size{0, 500}}) {
        EXPECT_EQ(text(pointerAt({10, 10}, units, {600, 1000}, kDesign)), "none")
            << "in a window of " << testing::PrintToString(units) << " units";
    }
    EXPECT_EQ(text(pointerAt({10, 10}, {300, 500}, {0, 0}, kDesign)), "none") << "in a window of no pixels";
}

// A step is 3 by 5. On 640 by 560 the height allows 504 / 5 = 100.8 steps, cut to 100, which makes
// 300 by 500. On 400 by 3000 the width allows a whole 120; an error just below that would lose a
// step and give 357 by 595. Large displays stop at kPhoneScreen.
TEST(FirstWindow, IsAsLargeAsTheDisplayAllowsInWholeStepsOfThePhonesShape) {
    const struct {
        engine::Size room, window;
    } kCases[]{
        {{640, 560}, {300, 500}},                        // 0.9 of 560 is 504
        {{1920, 1080}, {582, 970}},                      // 0.9 of 1080 is 972
        {{400, 3000}, {360, 600}},                       // 0.9 of 400 is exactly 120 steps
        {{3840, 2160}, kPhoneScreen}, {{1, 1}, {3, 5}},  // never less than one step
    };
    for (const auto& [room, window] : kCases) {
        EXPECT_EQ(fittedToDisplay(kPhoneScreen, room), window) << "on a display of " << testing::PrintToString(room);
    }
}

TEST(FirstWindow, IsThreeByFiveAndAllPhoneScreenAtAnyWholeNumberOfPixelsToTheUnit) {
    // Starts at 300, where 0.9 still leaves room for 54 steps; on a tiny display the minimum of
    // one step would break the limit checked below. The counters hold whole numbers, which a float
    // keeps exactly at this size.
    for (float width = 300; width < 4000; width += 37) {
        for (float height = 300; height < 3000; height += 41) {
            const engine::Size units = fittedToDisplay(kPhoneScreen, {width, height});
            // Multiplies across instead of dividing, so that the shape is compared without
            // rounding. ASSERT ends the test at the first bad size instead of reporting thousands.
            ASSERT_TRUE(std::fmod(units.width, 3) == 0 && units.width * 5 == units.height * 3)
                << "a first window of " << testing::PrintToString(units) << " on a display of " << width << 'x'
                << height;
            for (const float density : {1, 2, 3}) {
                const engine::Size pixels{units.width * density, units.height * density};
                // The screen must equal the whole window with no offset, which means no black line
                // along any side.
                ASSERT_EQ(text(phoneScreenIn(pixels)),
                          text({0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height)}))
                    << "in a first window of " << testing::PrintToString(units) << " at " << density
                    << " pixels to the unit";
            }
            ASSERT_TRUE(units.width <= 0.9f * width && units.height <= 0.9f * height)
                << testing::PrintToString(units) << " is more than 0.9 of a display of " << width << 'x' << height;
        }
    }
}

}  // namespace
}  // namespace sdl
