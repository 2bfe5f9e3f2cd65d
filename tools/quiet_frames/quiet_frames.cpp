/*
 * Replaces the global operator new with one that raises a flag, then plays the grand tour and
 * lists the quiet frames that raised it. A second flag notes whether something started in the
 * frame. Both are lowered after each verdict, so that every frame is judged by itself.
 */
#include "tools/quiet_frames/quiet_frames.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "tools/headless/game.h"
#include "tools/walkthrough/tour.h"

namespace {

// One for each thread, so that what other threads allocate does not count against the frame.
thread_local bool hasAllocated = false;

}  // namespace

// The forms for arrays, and those that do not throw, call these.

void* operator new(std::size_t bytes) {
    hasAllocated = true;
    // malloc(0) may return null, which would pass for a lack of memory, so at least one byte is
    // asked for.
    if (void* const memory = std::malloc(std::max<std::size_t>(bytes, 1))) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}

namespace quiet_frames {
namespace {

struct StartWatcher : engine::BlindRenderer {
    bool sawStart = false;

    void imageOpened(const engine::Image&) override { sawStart = true; }
};

}  // namespace

Census takeCensus() {
    Census census;
    StartWatcher watcher;
    const auto judgeFrame = [&](headless::Game& game) {
        // Drawing comes before the verdict, so that what it takes from the heap counts too.
        game.draw();
        ++census.frames;
        if (!watcher.sawStart && !game.scene().layer->hasJustStartedSomething()) {
            ++census.quiet;
            if (hasAllocated) {
                census.allocating.push_back(std::string(game.scene().name) + " at " +
                                            std::to_string(game.now().seconds()));
            }
        }
        // This comes last because the entry added above allocates as well, which must not count
        // against the next frame.
        watcher.sawStart = hasAllocated = false;
    };
    headless::Game game({.renderer = &watcher,
                         .onEvent = [&](const headless::Event&) { watcher.sawStart = true; },
                         .afterFrame = judgeFrame});
    headless::play(walkthrough::grandTour(), game);
    walkthrough::checkTourEnded(game);
    return census;
}

}  // namespace quiet_frames
