/*
 * Holds a shared picture, takes the node's size from it, and draws it over that size, or nothing
 * while there is none.
 */
#include "engine/sprite.h"

#include "engine/assets.h"
#include "engine/draw_list.h"
#include "engine/services.h"

namespace engine {

void Sprite::setImage(std::string_view file) {
    setImage(assets().image(file));
}

void Sprite::setImage(ImageRef image) {
    image_ = std::move(image);
    setSize(image_->size);
}

std::string_view Sprite::imageFile() const {
    return image_ ? std::string_view(image_->file) : std::string_view();
}

void Sprite::paint(DrawList& list, const Transform& toScreen) const {
    if (!image_) return;
    // Swapping left and right mirrors the picture inside an unchanged box, so size and position
    // stay the same.
    const Region region = flippedX ? Region{.left = 1, .right = 0} : Region{};
    list.add(image_.get(), region, {.opacity = opacity}, Box::of(size()), toScreen);
}

}  // namespace engine
