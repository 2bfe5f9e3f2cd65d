#pragma once

#include <SDL.h>

#include <iostream>

#include "backends/sdl/handles.h"
#include "engine/platform.h"

namespace desktop {

/// A platform side with no advertising and no analytics: it only says what it was asked for.
class DesktopPlatform : public engine::Platform {
public:
    void call(const engine::PlatformMethod& method) override { std::cerr << "platform " << method.name << '\n'; }
    void callWithText(const engine::PlatformMethod& method, const std::string& text) override {
        std::cerr << "platform " << method.name << ' ' << text << '\n';
    }
    /// The game's one question is the banner's height.
    std::string askForText(const engine::PlatformMethod&) override { return "0"; }
    std::string writablePath() override {
        const sdl::Handle<char, SDL_free> folder(SDL_GetPrefPath(nullptr, "snack-kitchen"));
        return folder ? folder.get() : "";
    }
};

}  // namespace desktop
