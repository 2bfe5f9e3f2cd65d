#include "engine/scene_stack.h"

#include <cmath>
#include <utility>

#include "engine/draw_list.h"

namespace engine {
namespace {

/// What the scene has parked beyond its edges stays unseen when it is shifted.
void drawShifted(const Scene& scene, DrawList& list, float x) {
    const Transform shift{.origin = {x, 0}};
    list.cullTo(shift.bounds(Box::of(list.designSize())));
    scene.layer->draw(list, shift);
}

void drawFade(const Scene& from, const Scene& to, float share, DrawList& list) {
    drawShifted(share < 0.5f ? from : to, list, 0);
    const auto darkness = static_cast<std::uint8_t>(255 * (1 - std::abs(2 * share - 1)));
    list.add(nullptr, {}, {0, 0, 0, darkness}, Box::of(list.designSize()), {});
}

void drawSlide(const Scene& from, const Scene& to, float share, DrawList& list) {
    const float width = list.designSize().width;
    const float border = width * (1 - share) * (1 - share);  // slows as it arrives
    drawShifted(from, list, border - width);
    // At first it only touches the edge, which is not worth waiting for its pictures to be decoded.
    if (share > 0) drawShifted(to, list, border);
}

}  // namespace

void SceneStack::replace(Scene scene, Transition transition) {
    pending_.push_back({Change::Kind::replace, std::move(scene), transition});
}

void SceneStack::replaceAll(Scene scene, Transition transition) {
    pending_.push_back({Change::Kind::replaceAll, std::move(scene), transition});
}

void SceneStack::push(Scene scene) {
    pending_.push_back({Change::Kind::push, std::move(scene)});
}

void SceneStack::pop() {
    pending_.push_back({Change::Kind::pop});
}

void SceneStack::advance(Duration time) {
    if (leaving_) {
        leaving_->scene.layer->advance(time);
        leaving_->elapsed += time;
        if (leaving_->elapsed >= leaving_->transition.length) leaving_.reset();
    }
    if (!stack_.empty()) stack_.back().layer->advance(time);
}

void SceneStack::applyChanges(const std::function<void(const Scene&)>& started) {
    for (Change& change : std::exchange(pending_, {})) {
        if (apply(std::move(change)) && started) started(stack_.back());
    }
}

bool SceneStack::apply(Change change) {
    if (change.kind == Change::Kind::pop && stack_.size() < 2) return false;
    leaving_.reset();
    if (change.kind != Change::Kind::push && !stack_.empty()) {
        if (change.transition.length > Duration{}) leaving_ = {std::move(stack_.back()), change.transition};
        stack_.pop_back();
    }
    if (change.kind == Change::Kind::replaceAll) stack_.clear();
    if (change.kind != Change::Kind::pop) stack_.push_back(std::move(change.scene));
    return true;
}

void SceneStack::draw(DrawList& list) const {
    if (stack_.empty()) return;
    if (!leaving_) return drawShifted(stack_.back(), list, 0);
    const auto drawBoth = leaving_->transition.style == Transition::Style::fadeThroughBlack ? drawFade : drawSlide;
    drawBoth(leaving_->scene, stack_.back(), progress(leaving_->elapsed, leaving_->transition.length), list);
}

}  // namespace engine
