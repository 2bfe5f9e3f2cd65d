#pragma once

namespace engine {

class Engine;

/// Bits per pixel, and samples per pixel for smoothing (0: none).
struct SurfaceAttributes {
    int red;
    int green;
    int blue;
    int alpha;
    int depth;
    int stencil;
    int samples;
};

/// What a game supplies to be started, put away and brought back.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the engine up and starts the first scene. False gives up.
    virtual bool finishLaunching(Engine& engine) = 0;
    virtual void enterBackground(Engine& engine) = 0;
    virtual void enterForeground(Engine& engine) = 0;
    /// Asked before there is a surface, or an engine.
    virtual SurfaceAttributes surfaceAttributes() const = 0;
};

}  // namespace engine
