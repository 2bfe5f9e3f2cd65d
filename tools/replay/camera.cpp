/*
 * Keeps track of the images that are open, so that a renderer started late can catch up. A shot
 * draws the game, which comes back through draw(), and then saves what the window holds.
 */
#include "camera.h"

namespace replay {

void Camera::shoot(headless::Game& game, const std::filesystem::path& file) {
    if (!window_) {
        window_ = sdl::Window::offscreen(pixels_, game::GameApp().surfaceAttributes());
        renderer_.emplace(*window_);
        // These were opened before there was a renderer to tell.
        for (const engine::Image* image : openImages_) renderer_->imageOpened(*image);
    }
    game.draw();
    sdl::savePng(window_->capture(), file);
}

void Camera::imageOpened(const engine::Image& image) {
    if (checkedFiles_.insert(image.file).second) sdl::decodePng(image);
    openImages_.insert(&image);
    if (renderer_) renderer_->imageOpened(image);
}

void Camera::imageClosed(const engine::Image& image) {
    openImages_.erase(&image);
    if (renderer_) renderer_->imageClosed(image);
}

}  // namespace replay
