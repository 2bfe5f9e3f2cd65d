#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "engine/assets.h"

namespace engine {

/// One kind of particle, and how it is thrown. docs/asset-formats.md describes each member.
struct Spray {
    static constexpr double kEndless = std::numeric_limits<double>::infinity();

    /// Each particle takes a value of its own between the two.
    struct Range {
        float from = 0;
        float to = 0;
    };

    int firstCell = 0;
    int cellCount = 1;

    double delay = 0;
    int burst = 0;
    double rate = 0;
    double duration = 0;
    Range life;

    Point position;
    Point area;
    bool oval = false;
    Range direction;
    Range speed;
    Point gravity;
    float drag = 0;

    Range size;
    Range angle;
    Range spin;
    Range tumble;
    bool aligned = false;
    std::vector<float> sizeOverLife{1};
    std::vector<float> opacityOverLife{1};

    double longestLife() const { return life.to; }
};

/// What a particle file holds.
struct ParticleEffect {
    static ParticleEffect load(std::string_view plistFile);

    ImageRef picture;  ///< a row of equal cells
    int cells = 1;
    std::vector<Spray> sprays;  ///< from back to front
    double length = 0;          ///< seconds until the last particle has gone; may be Spray::kEndless
};

}  // namespace engine
