// What a single frame costs: the busiest of the whole game, and the quiet ones.

#include <benchmark/benchmark.h>

#include "backends/sdl/renderer.h"
#include "sdl_tap.h"
#include "tools/headless/game.h"
#include "tools/quiet_frames/quiet_frames.h"
#include "tools/walkthrough/tour.h"

namespace speed {
namespace {

/// The frame of the grand tour that has the most quads.
struct Busiest {
    // The game's clock at that frame, by which visit() finds it again.
    engine::Duration time;
    std::size_t quads = 0;
    std::string scene;

    std::string describe() const { return std::to_string(quads) + " quads in " + scene; }
};

Busiest findBusiest() {
    struct : engine::BlindRenderer {
        std::size_t quads = 0;
        void draw(const engine::DrawList& list) override { quads = list.quads().size(); }
    } counter;
    Busiest busiest;
    const auto count = [&](headless::Game& game) {
        game.draw();
        // Only a larger count replaces the record, so the earliest of equally busy frames is kept.
        if (counter.quads > busiest.quads) busiest = {game.now(), counter.quads, std::string(game.scene().name)};
    };
    headless::Game game({.renderer = &counter, .afterFrame = count});
    headless::play(walkthrough::grandTour(), game);
    return busiest;
}

/// Plays the tour, and stops off at the given time to `measure`.
void visit(engine::Duration time, engine::Renderer* renderer, const std::function<void(headless::Game&)>& measure) {
    const auto stopOff = [&](headless::Game& game) {
        // An exact comparison works because the same tour is replayed in the same steps. Quitting
        // after the measurement ends the replay early.
        if (game.now() != time) return;
        measure(game);
        engine::quit();
    };
    headless::Game game({.renderer = renderer, .afterFrame = stopOff});
    headless::play(walkthrough::grandTour(), game);
}

/// No time passes, yet every action is applied and every particle worked out, as in any frame.
void repeatFrame(headless::Game& game) {
    engine::scenes().advance({});
    game.draw();
}

/// Reading a pixel back waits until the drawing is really done.
void finishFrame(sdl::Window& window) {
    const SDL_Rect corner{0, 0, 1, 1};
    sdl::Pixel pixel{};
    SDL_RenderReadPixels(window.renderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    window.present();
}

void drawStraight(SDL_Renderer* target, const std::vector<Batch>& batches) {
    SDL_RenderClear(target);
    // The textures belong to the renderer in use, so the batches must be drawn while it and the
    // game still exist.
    for (const auto& [texture, corners, triangles] : batches) {
        SDL_RenderGeometry(target, texture, corners.data(), std::ssize(corners), triangles.data(),
                           std::ssize(triangles));
    }
}

/// The two take turns, so that whatever else the machine does hits both alike.
void busiestFrameAgainstSdl(benchmark::State& state) {
    const Busiest busiest = findBusiest();
    sdl::Window window = sdl::Window::offscreen(headless::kScreen, game::GameApp().surfaceAttributes());
    sdl::Renderer renderer(window);
    std::vector<Milliseconds> ours;
    std::vector<Milliseconds> straight;
    visit(busiest.time, &renderer, [&](headless::Game& game) {
        std::vector<Batch> batches;
        // The tap records what a single draw hands to SDL. It is taken off again before the timed
        // rounds, which would otherwise go on adding to the batches that drawStraight() reads.
        sdlTap.batches = &batches;
        game.draw();
        sdlTap.batches = nullptr;
        for ([[maybe_unused]] const auto round : state) {
            ours.push_back(timeOf([&] {
                repeatFrame(game);
                finishFrame(window);
            }));
            straight.push_back(timeOf([&] {
                drawStraight(window.renderer(), batches);
                finishFrame(window);
            }));
            // The benchmark library wants seconds as a plain number: 2 ms divided by one second is
            // 0.002. Only our own frame goes into its table; the comparison is left to report().
            state.SetIterationTime(ours.back() / std::chrono::seconds(1));
        }
    });
    // The figure is a ratio and may exceed 1 by a tenth: 2.1 ms against 2.0 ms gives 1.05 and is
    // met, 2.3 ms gives 1.15 and is missed.
    report({"busiest frame, times its draw list straight to SDL", median(ours) / median(straight), 1.1,
            text(median(ours)) + " against " + text(median(straight)) + "; " + busiest.describe()});
}
BENCHMARK(busiestFrameAgainstSdl)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

void updateAndDrawList(benchmark::State& state) {
    const Busiest busiest = findBusiest();
    std::vector<Milliseconds> times;
    // Without a renderer nothing reaches SDL, so the time covers only the update and the making of
    // the draw list.
    visit(busiest.time, nullptr, [&](headless::Game& game) {
        for ([[maybe_unused]] const auto round : state) times.push_back(timeOf([&] { repeatFrame(game); }));
    });
    // A frame at 60 Hz lasts about 16.67 ms, so the goal of 1% is about 0.167 ms; a median of 0.1
    // ms would be reported as 0.6.
    report({"update and draw list, % of a 60 Hz frame", 100 * median(times) / kFrameLength, 1,
            text(median(times)) + " for " + busiest.describe()});
}
BENCHMARK(updateAndDrawList)->Iterations(5000)->Unit(benchmark::kMicrosecond);

void quietFrames(benchmark::State& state) {
    quiet_frames::Census census;
    for ([[maybe_unused]] const auto round : state) census = quiet_frames::takeCensus();
    // With a goal of 0, a single quiet frame that allocates is enough to miss it.
    report({"quiet frames that take from the heap", static_cast<double>(census.allocating.size()), 0,
            std::to_string(census.quiet) + " of " + std::to_string(census.frames) + " frames are quiet"});
}
// One round is enough, as the figure is a count from a whole census and not a time.
BENCHMARK(quietFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace speed
