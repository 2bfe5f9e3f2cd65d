/*
 * Tests the audio backend by what reaches the device. Microphone hooks into the mixer's output and
 * collects samples on the audio thread, while the test waits in first(); peak() builds on it to
 * tell sound from silence. The tests start, pause or stop sounds and then listen to what comes
 * next. The last one has no device to hear and checks for exceptions instead.
 */
#include "backends/sdl/audio.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "tests/support/scratch_folder.h"
#include "tools/headless/game.h"

namespace sdl {
namespace {

constexpr const char* kLoop = "MixSound.mp3";
constexpr const char* kClick = "Click4.mp3";

const std::filesystem::path kAssets = SNACK_ASSETS;

/// Hears what the mixer sends to the device.
class Microphone {
public:
    enum class Start { now, atFirstSound };

    // SDL_mixer has room for one such callback, so two microphones cannot listen at once.
    explicit Microphone(Start start = Start::now) : start_(start) { Mix_SetPostMix(hear, this); }
    // Unhooked before the members go, or the audio thread could write to a dead object.
    ~Microphone() { Mix_SetPostMix(nullptr, nullptr); }

    /// Waits until so many have been heard.
    Samples first(std::size_t count) {
        std::unique_lock lock(mutex_);
        grown_.wait(lock, [&] { return heard_.size() >= count; });
        // Copied under the lock, as hear() may go on adding.
        return {heard_.data(), heard_.data() + count};
    }

private:
    static void hear(void* listener, Uint8* bytes, int length) {
        auto& self = *static_cast<Microphone*>(listener);
        const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
        const std::scoped_lock lock(self.mutex_);
        // Silent buffers before the sound are dropped, so the first sample kept can be compared
        // with the start of the file.
        if (self.heard_.empty() && self.start_ == Start::atFirstSound &&
            std::count(bytes, bytes + length, 0) == length) {
            return;
        }
        // The length is in bytes, and a sample takes two: 4096 bytes are 2048 samples.
        self.heard_.insert(self.heard_.end(), samples, samples + length / 2);
        self.grown_.notify_one();
    }

    Start start_;
    std::mutex mutex_;
    std::condition_variable grown_;
    Samples heard_;
};

/// The loudest sample of the next second.
int peak() {
    int loudest = 0;
    // Two channels make 2 * kSampleRate samples a second. A new microphone each time leaves out
    // what was heard before.
    for (const int sample : Microphone().first(2UL * kSampleRate)) loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

/// The disk driver stands in for a device, and runs much faster than one.
Audio audioWithDriver(const char* driver) {
    // Set before the Audio is made, since SDL reads the driver's name when audio opens. The 1
    // overwrites what an earlier test set.
    SDL_setenv("SDL_AUDIODRIVER", driver, 1);
    SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    SDL_setenv("SDL_DISKAUDIODELAY", "1", 1);
    return {};
}

class SdlAudio : public testing::Test {
protected:
    headless::Game finderOfFiles;
    Audio audio = audioWithDriver("disk");
};

TEST_F(SdlAudio, MusicAndLoopsComeRoundWithoutAGap) {
    const Samples once = decodeSound(kAssets / kLoop);
    const auto repeatsExactly = [&](const auto& start) {
        Microphone microphone(Microphone::Start::atFirstSound);
        start();
        const Samples heard = microphone.first(3 * once.size());
        // If the file had 1000 samples, heard[1000] would have to match once[0] again, within 2; a
        // gap at the seam would shift what follows.
        for (std::size_t at = 0; at < heard.size(); ++at) ASSERT_NEAR(heard[at], once[at % once.size()], 2) << at;
    };
    repeatsExactly([&] { audio.playMusic(kLoop); });
    // Otherwise the music would be mixed into the second comparison.
    audio.pauseMusic();
    repeatsExactly([&] { audio.loopEffect(kLoop); });
}

TEST_F(SdlAudio, ALoopOutlastsAnyNumberOfEffectsAndOnlyItsOwnIdStopsIt) {
    const engine::EffectId ended = audio.playEffect(kClick);
    while (peak() > 0) continue;
    const engine::EffectId loop = audio.loopEffect(kLoop);  // on the channel that the click had
    // The click has ended, so its id is stale and must not stop the loop that took over its
    // channel.
    std::vector<engine::EffectId> others{0, ended};
    for (int click = 0; click < 100; ++click) others.push_back(audio.playEffect(kClick));
    for (const engine::EffectId id : others) audio.stopEffect(id);
    EXPECT_GT(peak(), 0);

    audio.stopEffect(loop);
    EXPECT_EQ(peak(), 0);
}

TEST_F(SdlAudio, PausingSparesLaterEffectsAndStoppingTakesThePausedToo) {
    audio.loopEffect(kLoop);
    audio.pauseEffects();
    EXPECT_EQ(peak(), 0);
    const engine::EffectId later = audio.loopEffect(kLoop);
    EXPECT_GT(peak(), 0);
    // With this one gone, only the first loop can be what sounds after resuming.
    audio.stopEffect(later);
    audio.resumeEffects();
    EXPECT_GT(peak(), 0);

    audio.pauseEffects();
    audio.stopEffects();
    audio.resumeEffects();
    EXPECT_EQ(peak(), 0);
}

TEST_F(SdlAudio, VolumesHoldForWhatPlaysAndForWhatComesLater) {
    audio.playMusic("BG.mp3");
    audio.loopEffect(kLoop);
    audio.setMusicVolume(0);
    EXPECT_GT(peak(), 0);
    audio.setEffectsVolume(0);
    for (int loop = 0; loop < 20; ++loop) audio.loopEffect(kLoop);
    EXPECT_EQ(peak(), 0);
    audio.setMusicVolume(0.3f);
    // Effects are still at 0, so this is the music alone, below 0.3 * 32767, about 9830.
    EXPECT_THAT(peak(), testing::AllOf(testing::Gt(0), testing::Lt(0.3 * INT16_MAX)));
}

TEST_F(SdlAudio, SuspendingSilencesEverythingAndKeepsTheGamesOwnPauses) {
    audio.playMusic("BG.mp3");
    audio.loopEffect(kLoop);
    audio.pauseEffects();
    const engine::EffectId heard = audio.loopEffect(kLoop);
    audio.setSuspended(true);
    EXPECT_EQ(peak(), 0);

    // Paused while suspended: ending the suspension must not start it again.
    audio.pauseMusic();
    audio.setSuspended(false);
    EXPECT_GT(peak(), 0);
    audio.stopEffect(heard);
    // Silence without this loop shows that the music and the first loop are still paused.
    EXPECT_EQ(peak(), 0);
}

TEST(SdlAudioWithoutADevice, PlaysOnInSilenceButStillNamesADamagedSound) {
    const std::string whole = readFile(kAssets / kLoop);
    ScratchFolder assets;
    assets.linkAll(kAssets);
    const headless::Game finderOfFiles({.assets = assets.path()});
    Audio audio = audioWithDriver("none");

    audio.playMusic("BG.mp3");
    audio.setEffectsVolume(0.5f);
    audio.stopEffect(audio.loopEffect(kLoop));
    audio.setSuspended(true);
    audio.stopEffects();

    const std::size_t half = whole.size() / 2;
    // Empty, no sound data at all, cut in half, short of its last 10 bytes, and of full length
    // with 2000 bytes zeroed from the middle on.
    for (const std::string& damaged :
         {std::string(), std::string(5000, 'x'), whole.substr(0, half), whole.substr(0, whole.size() - 10),
          std::string(whole).replace(half, 2000, 2000, '\0')}) {
        assets.write("bad.mp3", damaged);
        const auto namesTheFile = testing::ThrowsMessage<engine::AssetError>(testing::StartsWith("bad.mp3: "));
        EXPECT_THAT([&] { audio.playEffect("bad.mp3"); }, namesTheFile) << damaged.size();
        EXPECT_THAT([&] { audio.playMusic("bad.mp3"); }, namesTheFile) << damaged.size();
    }
}

}  // namespace
}  // namespace sdl
