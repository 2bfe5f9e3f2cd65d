#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/draw_list.h"
#include "engine/duration.h"

namespace engine {

/// What a skeleton's two files hold. docs/asset-formats.md describes them.
struct Rig {
    /// In the space of the bone that carries the thing.
    struct Pose {
        Point position;
        float angle = 0;
        Scale scale;
        float opacity = 1;
    };

    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;  ///< always an earlier bone
        Pose rest;
    };

    struct Part {
        std::size_t bone;
        Region region;
        Box box;  ///< centred on the origin
        Transform toBone;
    };

    enum class Property { move, turn, scale, opacity };
    enum class Curve { linear, smooth };

    struct Key {
        Duration time;
        Point value;  ///< a single number is in both x and y
        Curve curve;  ///< on the way to the next key
    };

    struct Timeline {
        std::size_t bone;
        Property property;
        std::vector<Key> keys;  ///< at least one, in order of time
    };

    struct Animation {
        Duration length;
        std::vector<Timeline> timelines;
    };

    static Rig load(std::string_view jsonFile, std::string_view atlasFile);

    ImageRef page;
    std::vector<Bone> bones;
    std::vector<Part> parts;  ///< from back to front
    std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace engine
