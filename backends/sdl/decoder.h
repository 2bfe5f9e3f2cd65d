#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "backends/sdl/bitmap.h"

namespace sdl {

/// Decodes images on a thread of its own, in the order of asking, so that they are ready before they are drawn.
class Decoder {
public:
    /// Whoever first needs the result does the work, so get() never waits behind other images. It throws the
    /// AssetError of a damaged image. Letting go of a job cancels it.
    using Job = std::shared_ptr<const std::shared_future<Bitmap>>;

    /// `finish` is applied to every bitmap.
    explicit Decoder(void (*finish)(Bitmap&));

    Job decode(const engine::Image& image);
    bool isBusy() const;

private:
    void work(const std::stop_token& stop);

    void (*finish_)(Bitmap&);
    mutable std::mutex mutex_;
    std::condition_variable_any jobAdded_;
    std::deque<Job::weak_type> queue_;  ///< the first is the one being worked on
    std::jthread worker_;               ///< last, so that it has ended before the rest goes
};

}  // namespace sdl
