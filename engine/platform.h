#pragma once

#include <string>

namespace engine {

/// A static method of a class on the platform side.
struct PlatformMethod {
    const char* classPath;
    const char* name;
    const char* signature;
};

/// The seam to the app round the game. Each call looks its method up afresh and passes over one that is missing.
class Platform {
public:
    virtual ~Platform() = default;

    virtual void call(const PlatformMethod& method) = 0;
    virtual void callWithText(const PlatformMethod& method, const std::string& text) = 0;
    /// The method's answer; empty if there is none.
    virtual std::string askForText(const PlatformMethod& method) = 0;
    /// The folder in which the app may keep files.
    virtual std::string writablePath() = 0;
};

}  // namespace engine
