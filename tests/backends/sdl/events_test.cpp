/*
 * Feeds made-up SDL events through the real queue into a running engine and compares what a
 * listening layer hears as short words. Each send pushes its events, has deliverEvents translate
 * them, steps one frame and takes the words, so tests are scripts of sends against one window. The
 * window starts at 300 by 500 and the expected points lie in a design space of 768 by 1024 with y
 * upwards. Window changes made between sends carry over to the next one.
 */
#include "backends/sdl/events.h"

#include <gmock/gmock.h>

#include <cmath>

#include "tools/headless/game.h"

namespace sdl {
namespace {

using testing::ElementsAre;

class ListeningLayer : public engine::Layer {
public:
    explicit ListeningLayer(std::vector<std::string>& heard) : heard_(heard) {}

    void touchBegan(engine::Point point) override { note("down", point); }
    void touchMoved(engine::Point point) override { note("move", point); }
    void touchEnded() override { heard_.emplace_back("up"); }
    void keyReleased(engine::Key key) override { heard_.push_back("key " + std::to_string(static_cast<int>(key))); }

private:
    void note(const std::string& what, engine::Point point) {
        // Rounds to whole numbers so that expectations can be written exactly: 239 of 240 pixels
        // across 768 is 764.8 and reads as 765.
        heard_.push_back(what + ' ' + std::to_string(std::lround(point.x)) + ' ' +
                         std::to_string(std::lround(point.y)));
    }

    std::vector<std::string>& heard_;
};

// Fields left out of these event makers are zero, so a second key press made by key() does not
// carry SDL's repeat flag.
SDL_Event button(Uint32 type, Uint8 which, int x = 0, int y = 0) {
    return {.button = {.type = type, .button = which, .x = x, .y = y}};
}

SDL_Event key(Uint32 type, SDL_Keycode which) {
    return {.key = {.type = type, .keysym = {.sym = which}}};
}

SDL_Event windowEvent(Uint8 which) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = which}};
}

class SdlEvents : public testing::Test {
protected:
    SdlEvents() {
        engine.launch();
        // Comes after launch so that the listening layer takes the place of whatever scene the
        // application started with; the step of no time then lets it settle before a test sends
        // anything.
        engine::scenes().replaceAll({"Listening", std::make_unique<ListeningLayer>(heard)});
        engine.step({});
    }

    /// What the scene hears of them in one frame.
    std::vector<std::string> send(std::vector<SDL_Event> events) {
        // SDL copies each event into its queue, behind anything that SDL itself queued since the
        // last send, such as the news of a resize.
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        deliverEvents(window, audio, engine);
        engine.step(headless::kFrame);
        // Leaves the list empty, so a send returns only its own words.
        return std::exchange(heard, {});
    }

    static Audio dummyAudio() {
        // Has to run before the Audio is made by the return below, as SDL reads the driver's name
        // when it opens its audio.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        return {};
    }

    // Declared before the engine, and so destroyed after it, since the listening layer keeps a
    // reference to this list.
    std::vector<std::string> heard;
    game::GameApp application;
    Window window = Window::offscreen({300, 500}, application.surfaceAttributes());
    engine::BlindRenderer renderer;
    Audio audio = dummyAudio();
    headless::EventLog log;
    headless::RecordingPlatform platform{log, 0};
    engine::Engine engine{application, {renderer, audio, platform, SNACK_ASSETS, window.sizeInPixels()}};
};

SDL_Event motion(int x, int y) {
    return {.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = x, .y = y}};
}

// At 300 by 500, a press at 75,125 is a quarter across, 192 of 768, and 375 of 500 up, 768 of
// 1024. The right button's press and release add no words, even in the middle of the left button's
// drag.
TEST_F(SdlEvents, TheLeftButtonTouchesThePhoneScreenWhereverTheWindowShowsIt) {
    EXPECT_THAT(
        send({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 75, 125),
              button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT), motion(300, 500),
              button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)}),
        ElementsAre("down 192 768", "move 768 0", "up"));

    // 800 by 400 shows the screen 240 wide from x = 280, with black either side.
    SDL_SetWindowSize(SDL_RenderGetWindow(window.renderer()), 800, 400);
    // 60 of 240 pixels across gives 192 again. Losing the focus ends the touch, as the release may
    // go to another window.
    EXPECT_THAT(send({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 340, 100), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}),
                ElementsAre("down 192 768", "up"));
    EXPECT_THAT(send({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 279, 100), motion(340, 100),
                      button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)}),
                ElementsAre())
        << "a touch that begins on the black";
    // Points beyond the screen are passed on unclamped: x = 760 is 480 pixels from its left edge,
    // twice its width, hence 1536.
    EXPECT_THAT(send({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 519, 399), motion(760, 0),
                      button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)}),
                ElementsAre("down 765 3", "move 1536 1024", "up"))
        << "a drag that strays onto it";
}

TEST_F(SdlEvents, ATouchBeginsOnlyOnThePixelsOfThePhoneScreen) {
    const struct {
        int width, height;
        std::vector<std::pair<int, int>> presses;  ///< just outside two edges, then just inside them
        std::vector<std::string> heard;
    } kCases[]{{800, 400, {{279, 100}, {520, 100}, {280, 0}, {519, 399}}, {"down 0 1024", "up", "down 765 3", "up"}},
               {300, 700, {{0, 99}, {0, 600}, {0, 100}, {299, 599}}, {"down 0 1024", "up", "down 765 2", "up"}}};
    // The bound name heard is the case's expected list and hides the fixture's member. The two
    // outside presses leave no words, not even an "up" for their releases.
    for (const auto& [width, height, presses, heard] : kCases) {
        SDL_SetWindowSize(SDL_RenderGetWindow(window.renderer()), width, height);
        std::vector<SDL_Event> events;
        for (const auto& [x, y] : presses) {
            events.push_back(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y));
            events.push_back(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
        }
        EXPECT_EQ(send(events), heard) << width << 'x' << height;
    }
}

// Two presses without a release stand for a held key. The one word comes from the release, and
// Space has none.
TEST_F(SdlEvents, EscapeIsTheBackKeyOnceHoweverLongItIsHeld) {
    EXPECT_THAT(send({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE),
                      key(SDL_KEYUP, SDLK_SPACE)}),
                ElementsAre("key 6"));
}

TEST_F(SdlEvents, MinimisingStopsFramesAndSoundAndTheWindowCanStillBeClosed) {
    constexpr int kAllChannels = -1;
    audio.loopEffect("MixSound.mp3");
    SDL_Window* const frame = SDL_RenderGetWindow(window.renderer());
    SDL_HideWindow(frame);
    // The window is still hidden, so the maximised event that follows must not set the frames
    // going again.
    send({windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_MAXIMIZED)});
    EXPECT_FALSE(engine.framesRunning());
    // For all channels the mixer returns how many are paused: one, for the looping effect.
    EXPECT_EQ(Mix_Paused(kAllChannels), 1);

    SDL_ShowWindow(frame);
    // Nothing is pushed by hand, so frames and sound must resume from the window's being shown
    // alone.
    send({});
    EXPECT_TRUE(engine.framesRunning());
    EXPECT_EQ(Mix_Paused(kAllChannels), 0);
    EXPECT_FALSE(Mix_PausedMusic());

    send({windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_TRUE(engine.framesRunning());

    // Quitting has to get through while frames are stopped, or a minimised window could not be
    // closed.
    send({windowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    send({{.type = SDL_QUIT}});
    EXPECT_TRUE(engine.hasQuit());
}

}  // namespace
}  // namespace sdl
