/*
 * Builds the colander's two drags for a cooking step: scooping food up, then unloading it. The
 * lambdas keep this object's address, so it must stay in place as long as the step holds the
 * drags.
 */
#include "game/cooking/colander.h"

#include "game/cooking/moves.h"

namespace game {
namespace {

constexpr std::string_view kEmptyColander = "r1_v4_colander_bc.png";

}  // namespace

Colander::Colander(CookingStep& step, const Layout& layout)
    : step(step),
      layout(layout),
      colander(step.addSprite(kEmptyColander, layout.start,
                              {.scale = layout.scale, .opacity = kBusy, .anchor = layout.anchor})) {}

void Colander::enter(int hintNumber) const {
    colander->run(sequence(moveTo(1s, layout.entry), call(toolComeSound), step.offer(0s, hintNumber)));
}

Drag Colander::carrying(Point probeOffset, Point home) const {
    return {.gate = colander,
            .carried = {colander},
            .probeOffset = probeOffset,
            .returnTime = 0.5s,
            .missed = [this, home] { colander->run(moveTo(0.5s, home)); }};
}

Drag Colander::scooping(std::string_view fullFile) const {
    Drag drag = carrying(layout.emptyProbeOffset, layout.entry);
    drag.dropped = [this, fullFile] {
        step.clickAfter(0s);
        colander->setImage(fullFile);
        // Picking up changed the opacity, and the step re-arms only after a miss, so a successful
        // drop has to do it here.
        colander->opacity = kArmed;
    };
    return drag;
}

Drag Colander::unloading() const {
    Drag drag = carrying(layout.fullProbeOffset, layout.fullHome);
    drag.probeGrowth = layout.fullProbeGrowth;
    drag.dropped = [this] {
        colander->setImage(kEmptyColander);
        slideOut(colander, 0s, 1400);
        // Waits in the wings unarmed until enter() brings it back.
        colander->run(after(0.5s, jumpTo(layout.wings)));
    };
    return drag;
}

}  // namespace game
