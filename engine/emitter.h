#pragma once

#include <string_view>

#include "engine/formats/particle_effect.h"
#include "engine/node.h"

namespace engine {

/// Shows a particle effect in its own space, so the particles move and turn with it. It has no size.
/// Hiding it winds it back: a pour that is shown starts at the spout.
class Emitter : public Node {
public:
    explicit Emitter(std::string_view plistFile) : effect_(ParticleEffect::load(plistFile)) {}

    /// Has it leave the tree once its last particle has gone. Keep no pointer to it after this.
    void removeWhenFinished() { removeWhenFinished_ = true; }

protected:
    void update(Duration time) override;
    void paint(DrawList& list, const Transform& toScreen) const override;

private:
    bool isFinished() const { return age_.seconds() >= effect_.length; }

    ParticleEffect effect_;
    Duration age_;  ///< the only state: each particle is worked out afresh from its number and this
    bool removeWhenFinished_ = false;
};

}  // namespace engine
