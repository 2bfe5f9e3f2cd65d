/*
 * Moves a tree of bones by keyed animations and draws the parts fixed to them. play() and loop()
 * pick an animation and restart the clock that frameBegins() advances. paint() has poseJoints()
 * rebuild the joints from the rest pose, so nothing adds up from frame to frame, and then draws
 * from them.
 */
#include "engine/skeleton.h"

#include <algorithm>

namespace engine {
namespace {

// The keys must be sorted by time and not empty. Before the first key its value holds, after the
// last key that one's. Of two keys with the same time the later one wins, which makes a jump.
Point valueAt(const std::vector<Rig::Key>& keys, Duration time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Rig::Key::time);
    if (next == keys.begin()) return next->value;
    const Rig::Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    float share = progress(time - last.time, next->time - last.time);
    // A share of 0.25 becomes 0.25 × 0.25 × 2.5 = 0.15625; 0, 0.5 and 1 stay as they are.
    if (last.curve == Rig::Curve::smooth) share = share * share * (3 - 2 * share);
    return last.value + (next->value - last.value) * share;
}

// Move, turn and scale build on the pose so far, but opacity replaces it.
void change(Rig::Pose& pose, Rig::Property property, Point value) {
    switch (property) {
        case Rig::Property::move: pose.position = pose.position + value; break;
        case Rig::Property::turn: pose.angle += value.x; break;
        case Rig::Property::scale: pose.scale = {pose.scale.x * value.x, pose.scale.y * value.y}; break;
        case Rig::Property::opacity: pose.opacity = value.x; break;
    }
}

}  // namespace

Skeleton::Skeleton(std::string_view jsonFile, std::string_view atlasFile)
    : file_(jsonFile), rig_(Rig::load(jsonFile, atlasFile)), joints_(rig_.bones.size()) {}

Duration Skeleton::play(std::string_view animation) {
    const auto found = rig_.animations.find(animation);
    // Thrown before anything changes, so the current animation goes on.
    if (found == rig_.animations.end()) throw AssetError(file_, "has no animation \"" + std::string(animation) + "\"");
    animation_ = &found->second;
    looping_ = false;
    elapsed_ = {};
    return animation_->length;
}

void Skeleton::loop(std::string_view animation) {
    play(animation);
    looping_ = true;
}

void Skeleton::poseJoints(const Transform& toScreen) const {
    for (std::size_t i = 0; i < joints_.size(); ++i) joints_[i].pose = rig_.bones[i].rest;
    if (animation_) {
        // 2.5 s into a looping 1 s animation is 0.5 s. Played once, the time runs past the end and
        // valueAt() holds the last keys.
        const Duration time = looping_ ? Duration::Ticks(elapsed_.ticks() % animation_->length.ticks()) : elapsed_;
        for (const Rig::Timeline& timeline : animation_->timelines) {
            change(joints_[timeline.bone].pose, timeline.property, valueAt(timeline.keys, time));
        }
    }

    const Joint origin{{}, toScreen};
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        // A parent must come before its children in the bones, because its joint has to be
        // finished by the time they read it.
        const std::optional<std::size_t> parentBone = rig_.bones[i].parent;
        const Joint& parent = parentBone ? joints_[*parentBone] : origin;
        Rig::Pose& pose = joints_[i].pose;
        pose.opacity *= parent.pose.opacity;
        joints_[i].toScreen = parent.toScreen * Transform::placing(pose.position, pose.angle, pose.scale);
    }
}

void Skeleton::paint(DrawList& list, const Transform& toScreen) const {
    poseJoints(toScreen);
    for (const Rig::Part& part : rig_.parts) {
        const Joint& joint = joints_[part.bone];
        const Colour colour = Colour::faded(opacity, joint.pose.opacity);
        list.add(rig_.page.get(), part.region, colour, part.box, joint.toScreen * part.toBone);
    }
}

}  // namespace engine
