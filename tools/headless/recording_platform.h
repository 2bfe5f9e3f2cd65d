#pragma once

#include "engine/platform.h"
#include "tools/headless/event_log.h"

namespace headless {

/// A platform side that logs its calls. The one question that the game asks is the banner's height; it is not logged.
class RecordingPlatform : public engine::Platform {
public:
    RecordingPlatform(EventLog& log, int banner) : bannerAnswer(std::to_string(banner)), log_(log) {}

    std::string bannerAnswer;  ///< its height in pixels, as text
    int bannerQuestions = 0;

    void call(const engine::PlatformMethod& method) override { log_.record(Event::Kind::platform, method.name); }
    void callWithText(const engine::PlatformMethod& method, const std::string& text) override {
        log_.record(Event::Kind::platform, method.name + (' ' + text));
    }
    std::string askForText(const engine::PlatformMethod&) override {
        ++bannerQuestions;
        return bannerAnswer;
    }
    std::string writablePath() override { return "."; }

private:
    EventLog& log_;
};

}  // namespace headless
