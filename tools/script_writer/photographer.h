#pragma once

#include <filesystem>

#include "tools/walkthrough/player.h"

namespace walkthrough {

/// Plays without hurry, and takes a shot in the middle of every action. What a step merely repeats is passed over.
class Photographer {
public:
    Photographer(const std::function<void(const headless::Command&)>& act, std::filesystem::path folder);

    void play(const Step& step);

private:
    void perform(const Gesture& gesture, const std::string& name);
    /// Follows what a tap or a drop sets going, which lasts until the next gesture is armed or the step ends.
    void watch(const Gesture& gesture, const std::string& name, Duration lasts);
    void shootAt(Duration sinceMark, const std::string& name);
    void shoot(const std::string& name);

    std::function<void(const headless::Command&)> act_;
    Player player_;
    std::filesystem::path folder_;
    int shots_ = 0;
};

}  // namespace walkthrough
