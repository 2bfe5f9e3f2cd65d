/*
 * Answers what can be seen in the last drawn frame, from the quads that Spectator::draw has
 * copied. Two of the questions need only a quad's file name and opacity. The one about a point
 * walks the quads from front to back and lets isOpaqueAt map the point into the picture and read
 * the decoded PNG there.
 */
#include "spectator.h"

#include <algorithm>

#include "backends/sdl/bitmap.h"

namespace walkthrough {
namespace {

using namespace engine;

bool isOpaqueAt(const Quad& quad, Point screenPoint) {
    constexpr int kOpaque = 200;
    const auto& [bottomLeft, bottomRight, topRight, topLeft] = quad.corners;
    // Undoing the quad's own axes turns the screen point into shares of its width and height from
    // the top left, so (0.5, 0.5) is the centre even when the quad is rotated.
    const auto share = Transform{topRight - topLeft, bottomLeft - topLeft, topLeft}.undo(screenPoint);
    if (quad.colour.opacity < kOpaque || !share || !Box::of({1, 1}).contains(*share)) return false;

    sdl::Bitmap bitmap = sdl::decodePng(*quad.image);
    const auto pixel = [](float from, float to, float part, int side) {
        // The cap keeps the far edge inside the picture: a share of 1 on a side of 100 pixels
        // would give 100, but the last index is 99.
        return std::min(static_cast<int>((from + (to - from) * part) * static_cast<float>(side)), side - 1);
    };
    const int x = pixel(quad.region.left, quad.region.right, share->x, bitmap.width);
    const int y = pixel(quad.region.top, quad.region.bottom, share->y, bitmap.height);
    return bitmap.at(x, y).alpha >= kOpaque;
}

}  // namespace

bool Spectator::sees(std::string_view file) const {
    return std::ranges::any_of(quads_, [&](const Quad& quad) { return quad.image && quad.image->file == file; });
}

std::vector<std::string> Spectator::pictures() const {
    std::vector<std::string> files;
    for (const Quad& quad : quads_) {
        // Opacity runs to 255, so 128 is the first value above half.
        if (quad.image && quad.colour.opacity > 127) files.push_back(quad.image->file);
    }
    return files;
}

std::vector<std::string> Spectator::picturesAt(Point screenPoint) const {
    std::vector<std::string> files;
    const Quad* front = nullptr;
    for (auto quad = quads_.rbegin(); quad != quads_.rend(); ++quad) {
        if (!quad->image || !quad->image->file.ends_with(".png") || quad->image->file == "handIndication.png") continue;
        // Until a front picture is found, each candidate must be opaque at the point. After that
        // only quads with exactly the same corners count, and their own opacity is no longer
        // looked at.
        if (front ? quad->corners != front->corners : !isOpaqueAt(*quad, screenPoint)) continue;
        front = &*quad;
        files.push_back(quad->image->file);
    }
    return files;
}

}  // namespace walkthrough
