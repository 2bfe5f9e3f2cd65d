#include "engine/layer.h"

#include <algorithm>

#include "engine/services.h"

namespace engine {

Layer::Layer() {
    constexpr std::size_t kUsualTimers = 4;
    timers_.reserve(kUsualTimers);
    setSize(visibleSize());
}

void Layer::startTimer(Member member, Duration delay) {
    stopTimer(member);
    const Duration due = clock_ + std::max<Duration>(delay, Duration::Ticks(1));
    timers_.insert(std::ranges::upper_bound(timers_, due, {}, &Timer::due), {member, due});
}

void Layer::stopTimer(Member member) {
    std::erase_if(timers_, [member](const Timer& timer) { return timer.member == member; });
}

void Layer::update(Duration) {
    while (!timers_.empty() && timers_.front().due <= clock_) {
        const Member member = timers_.front().member;
        timers_.erase(timers_.begin());
        (this->*member)();
    }
}

}  // namespace engine
