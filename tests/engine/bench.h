#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "tests/support/scratch_folder.h"

namespace engine {

using namespace std::chrono_literals;

constexpr Duration kFrame = Duration::ofSeconds(1.0 / 60);

void PrintTo(Point point, std::ostream* out);

MATCHER_P2(IsNear, x, y, "") {
    return std::abs(arg.x - x) < 0.05f && std::abs(arg.y - y) < 0.05f;
}

/// As much of a PNG file as the engine itself reads.
std::string png(int width, int height);
/// The text with its first `from` changed to `to`.
std::string edited(std::string text, std::string_view from, std::string_view to);
Point centreOf(const Quad& quad);
/// Expects an AssetError of one line that begins with the file's name and holds the words.
void expectAssetError(const std::function<void()>& deed, const std::string& file, const std::string& words);

/// An engine with a 400 by 600 screen, an empty asset folder of its own and one empty scene running.
class Bench : public testing::Test {
protected:
    struct Screen : Renderer {
        void imageOpened(const Image& image) override { openImages.insert(image.file); }
        void imageClosed(const Image& image) override { openImages.erase(image.file); }
        void draw(const DrawList& list) override { quads.assign(list.quads().begin(), list.quads().end()); }

        std::set<std::string> openImages;
        std::vector<Quad> quads;
    };

    struct EmptyApplication : Application {
        bool finishLaunching(Engine&) override;
        void enterBackground(Engine& engine) override { engine.stopFrames(); }
        void enterForeground(Engine& engine) override { engine.startFrames(); }
        SurfaceAttributes surfaceAttributes() const override { return {}; }
    };

    struct SilentAudio : Audio {
        void pauseMusic() override {}
        void resumeMusic() override {}
        void setMusicVolume(float) override {}
        void stopEffect(EffectId) override {}
        void stopEffects() override {}
        void pauseEffects() override {}
        void resumeEffects() override {}
        void setEffectsVolume(float) override {}
        void startMusic(const std::filesystem::path&) override {}
        void startEffect(EffectId, const std::filesystem::path&, bool) override {}
    };

    struct NoPlatform : Platform {
        void call(const PlatformMethod&) override {}
        void callWithText(const PlatformMethod&, const std::string&) override {}
        std::string askForText(const PlatformMethod&) override { return {}; }
        std::string writablePath() override { return {}; }
    };

    Bench();

    void write(std::string_view file, std::string_view bytes) const { folder_.write(file, bytes); }
    /// Whole frames.
    void pass(Duration time);
    std::vector<Quad> drawn();
    static Layer& stage() { return *scenes().running()->layer; }

    /// What has happened since it was last taken, as words with spaces between.
    std::string takeLog() { return std::exchange(log_, {}); }
    void note(const std::string& word) { log_ += (log_.empty() ? "" : " ") + word; }

private:
    std::string log_;  ///< before the engine, since scenes write to it as they die
    ScratchFolder folder_;
    EmptyApplication application_;
    SilentAudio audio_;
    NoPlatform platform_;

protected:
    Screen screen;
    Engine engine;
};

}  // namespace engine
