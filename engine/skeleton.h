#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/formats/rig.h"
#include "engine/node.h"

namespace engine {

/// A jointed figure, in its rest pose until it is given an animation. It has no size: `position` places its origin.
class Skeleton : public Node {
public:
    Skeleton(std::string_view jsonFile, std::string_view atlasFile);

    /// Plays the animation once, in place of any other, and holds its last pose. Returns its length.
    Duration play(std::string_view animation);
    /// Plays the animation over and over, in place of any other.
    void loop(std::string_view animation);

protected:
    void frameBegins(Duration time) override { elapsed_ += time; }
    void paint(DrawList& list, const Transform& toScreen) const override;

private:
    struct Joint {
        Rig::Pose pose;
        Transform toScreen;
    };

    void poseJoints(const Transform& toScreen) const;

    std::string file_;
    Rig rig_;
    const Rig::Animation* animation_ = nullptr;
    bool looping_ = false;
    Duration elapsed_;
    mutable std::vector<Joint> joints_;  ///< one for each bone: room for paint() to work in without allocating
};

}  // namespace engine
