#pragma once

#include <string>
#include <vector>

/// Linking this replaces the program's operator new with one that counts.
namespace quiet_frames {

/// A frame is quiet unless a scene, a sound, a call to the platform, a node, an action or a picture starts in it.
struct Census {
    int frames = 0;
    int quiet = 0;
    std::vector<std::string> allocating;  ///< the scene and the time of each quiet frame that took from the heap
};

/// Plays the grand tour, and makes the draw list of every frame.
Census takeCensus();

}  // namespace quiet_frames
