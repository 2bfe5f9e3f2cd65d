#pragma once

#include <memory>
#include <string_view>

#include "engine/node.h"

namespace engine {

struct Image;

/// A node that shows a picture and has its size.
class Sprite : public Node {
public:
    /// Empty until it is given a picture.
    Sprite() = default;
    explicit Sprite(std::string_view file) { setImage(file); }

    bool flippedX = false;

    void setImage(std::string_view file);
    void setImage(std::shared_ptr<const Image> image);
    /// The file of its picture; empty if it has none.
    std::string_view imageFile() const;

protected:
    void paint(DrawList& list, const Transform& toScreen) const override;

private:
    std::shared_ptr<const Image> image_;
};

}  // namespace engine
