#pragma once

#include <optional>
#include <set>

#include "backends/sdl/renderer.h"
#include "tools/headless/game.h"

namespace replay {

/// Takes shots through the real renderer, which it starts only for the first of them. Since most images are never
/// drawn in a replay, it decodes each once as it is opened, to find the damage that a window would show up.
class Camera : public engine::Renderer {
public:
    explicit Camera(engine::Size pixels) : pixels_(pixels) {}

    void shoot(headless::Game& game, const std::filesystem::path& file);

    void imageOpened(const engine::Image& image) override;
    void imageClosed(const engine::Image& image) override;
    void draw(const engine::DrawList& list) override { renderer_->draw(list); }

private:
    engine::Size pixels_;
    std::set<std::string> checkedFiles_;
    std::set<const engine::Image*> openImages_;
    std::optional<sdl::Window> window_;
    std::optional<sdl::Renderer> renderer_;
};

}  // namespace replay
