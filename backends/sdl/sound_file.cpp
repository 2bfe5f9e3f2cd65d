#include "backends/sdl/sound_file.h"

#include <mpg123.h>

#include <cstdio>

#include "backends/sdl/handles.h"
#include "engine/assets.h"

namespace sdl {
namespace {

using Mp3 = Handle<mpg123_handle, mpg123_delete>;

[[noreturn]] void reject(const std::filesystem::path& file, std::string_view fault) {
    throw engine::AssetError(file.filename().string(), fault);
}

/// The library would make two system calls for each frame: thousands for the music, before the first picture.
bool openBuffered(const Mp3& mp3, const std::filesystem::path& file) {
    mpg123_replace_reader_handle(
        mp3.get(),
        [](void* stream, void* bytes, std::size_t count) -> ssize_t {
            return std::fread(bytes, 1, count, static_cast<FILE*>(stream));
        },
        [](void* stream, off_t offset, int from) -> off_t {
            return std::fseek(static_cast<FILE*>(stream), offset, from) == 0 ? std::ftell(static_cast<FILE*>(stream))
                                                                             : -1;
        },
        [](void* stream) { std::fclose(static_cast<FILE*>(stream)); });
    FILE* const stream = std::fopen(file.c_str(), "rb");
    return stream && mpg123_open_handle(mp3.get(), stream) == MPG123_OK;
}

/// A strict and quiet reader: by its own habit it would skip over damage, and talk about it on standard error.
Mp3 open(const std::filesystem::path& file) {
    Mp3 mp3(mpg123_new(nullptr, nullptr));
    mpg123_param(mp3.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_NO_RESYNC | MPG123_GAPLESS | MPG123_FORCE_STEREO,
                 0);
    mpg123_param(mp3.get(), MPG123_FORCE_RATE, kSampleRate, 0);
    mpg123_format_none(mp3.get());
    mpg123_format(mp3.get(), kSampleRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (!openBuffered(mp3, file)) reject(file, "cannot be read");
    if (mpg123_getformat(mp3.get(), nullptr, nullptr, nullptr) != MPG123_OK) reject(file, "not an MP3 sound");
    return mp3;
}

/// How many frames the file's header promises; 0 if it has no such header.
off_t promisedFrames(const Mp3& mp3) {
    long encoderDelay = -1;
    mpg123_getstate(mp3.get(), MPG123_ENC_DELAY, &encoderDelay, nullptr);
    return encoderDelay >= 0 ? mpg123_framelength(mp3.get()) : 0;
}

}  // namespace

void checkSound(const std::filesystem::path& file) {
    const Mp3 mp3 = open(file);
    const off_t promised = promisedFrames(mp3);
    off_t frames = 1;  // opening has read the first
    int status = MPG123_OK;
    while ((status = mpg123_framebyframe_next(mp3.get())) == MPG123_OK) ++frames;
    if (status != MPG123_DONE || frames < promised) reject(file, "the sound is damaged or cut short");
}

Samples decodeSound(const std::filesystem::path& file) {
    checkSound(file);
    const Mp3 mp3 = open(file);
    mpg123_scan(mp3.get());
    Samples samples(2 * mpg123_length(mp3.get()));
    std::size_t bytes = 0;
    const int status = mpg123_read(mp3.get(), samples.data(), samples.size() * sizeof(samples[0]), &bytes);
    if ((status != MPG123_OK && status != MPG123_DONE) || bytes == 0) reject(file, "the sound cannot be decoded");
    samples.resize(bytes / sizeof(samples[0]));
    return samples;
}

}  // namespace sdl
