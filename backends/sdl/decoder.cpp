#include "backends/sdl/decoder.h"

namespace sdl {

Decoder::Decoder(void (*finish)(Bitmap&))
    : finish_(finish), worker_([this](const std::stop_token& stop) { work(stop); }) {}

Decoder::Job Decoder::decode(const engine::Image& image) {
    // With a copy of the image, since the engine may close its own while the worker is at it.
    const auto task = [image, finish = finish_] {
        Bitmap bitmap = decodePng(image);
        finish(bitmap);
        return bitmap;
    };
    Job job = std::make_shared<std::shared_future<Bitmap>>(std::async(std::launch::deferred, task));
    const std::scoped_lock lock(mutex_);
    queue_.push_back(job);
    jobAdded_.notify_one();
    return job;
}

bool Decoder::isBusy() const {
    const std::scoped_lock lock(mutex_);
    return !queue_.empty();
}

void Decoder::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (jobAdded_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
        const Job::weak_type next = queue_.front();
        lock.unlock();
        if (const Job job = next.lock()) job->wait();
        lock.lock();
        queue_.pop_front();
    }
}

}  // namespace sdl
