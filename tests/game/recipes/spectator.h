#pragma once

#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/renderer.h"

namespace walkthrough {

/// Looks at the last frame that was drawn. Ask before the game goes on.
class Spectator : public engine::BlindRenderer {
public:
    void draw(const engine::DrawList& list) override { quads_.assign(list.quads().begin(), list.quads().end()); }

    /// Whether any of this picture or particle effect is on the screen.
    bool sees(std::string_view file) const;
    /// The pictures and particles that are more there than not, from back to front.
    std::vector<std::string> pictures() const;
    /// The frontmost picture that is opaque at this point, and those on the same canvas beneath it, such as the spoon
    /// under its load. Particles and the hint hand are looked through.
    std::vector<std::string> picturesAt(engine::Point screenPoint) const;

private:
    std::vector<engine::Quad> quads_;
};

}  // namespace walkthrough
