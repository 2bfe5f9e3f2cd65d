// The grand tour with the real renderer and the real sound: its slowest frame, and the most that it holds decoded.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

#include "backends/sdl/audio.h"
#include "backends/sdl/renderer.h"
#include "sdl_tap.h"
#include "tools/headless/game.h"
#include "tools/walkthrough/tour.h"

namespace speed {
namespace {

constexpr engine::Size kSmallWindow{48, 80};  // filling pixels is SDL's work, which is not counted here

/// Pictures come and go within a frame, so it weighs them whenever one more opens.
class WeighingRenderer : public sdl::Renderer {
public:
    WeighingRenderer(const sdl::Window& window, const sdl::Audio& audio) : Renderer(window), audio_(audio) {}

    std::size_t mostBytes = 0;

    void imageOpened(const engine::Image& image) override {
        Renderer::imageOpened(image);
        weigh();
    }
    void draw(const engine::DrawList& list) override {
        sdlTap.largestUpload = 0;
        Renderer::draw(list);
        weigh(sdlTap.largestUpload);  // on its way into a texture, a picture is there twice
    }

private:
    void weigh(std::size_t extra = 0) {
        mostBytes = std::max(mostBytes, decodedBytes() + audio_.decodedBytes() + extra);
    }

    const sdl::Audio& audio_;
};

void playthrough(benchmark::State& state) {
    const headless::Script tour = walkthrough::grandTour();
    sdl::Window window = sdl::Window::offscreen(kSmallWindow, game::GameApp().surfaceAttributes());
    sdl::Audio audio;
    WeighingRenderer renderer(window, audio);

    Clock::time_point frameStart;
    Milliseconds slowest{};
    std::string where;
    const auto beginFrame = [&] {
        sdlTap.timeInside = {};
        frameStart = Clock::now();
    };
    const auto endFrame = [&](headless::Game& game) {
        game.draw();
        window.present();
        const Milliseconds outside = Clock::now() - frameStart - sdlTap.timeInside;
        if (outside > slowest) {
            slowest = outside;
            where = std::string(game.scene().name) + ", " + std::to_string(std::lround(game.now().seconds())) + " s in";
        }
        // The decoder gets the time that it would have at 60 Hz and no more. While it rests, nothing is lost by
        // hurrying.
        if (renderer.isDecoding()) std::this_thread::sleep_until(frameStart + kFrameLength);
        beginFrame();
    };

    for ([[maybe_unused]] const auto round : state) {
        headless::Game game({.renderer = &renderer, .audio = &audio, .afterFrame = endFrame});
        beginFrame();
        headless::play(tour, game);
        walkthrough::checkTourEnded(game);
    }
    report({"slowest frame of a playthrough, ms outside SDL", slowest.count(), 16, where});
    report({"most decoded pictures and sounds, MB", static_cast<double>(renderer.mostBytes) / 1e6, 64});
}
BENCHMARK(playthrough)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace speed
