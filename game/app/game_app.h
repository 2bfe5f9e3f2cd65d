#pragma once

#include "engine/application.h"
#include "game/common/prelude.h"

namespace game {

/// The game as the engine sees it.
class GameApp : public Application {
public:
    bool finishLaunching(Engine& engine) override;
    void enterBackground(Engine& engine) override;
    void enterForeground(Engine& engine) override;
    SurfaceAttributes surfaceAttributes() const override;

    /// Fits a squeezed layer under the top banner. Asks again at every call until the banner has a height.
    static void GetBannerHeight(Layer* layer);
};

}  // namespace game
