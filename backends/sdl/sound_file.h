#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace sdl {

constexpr int kSampleRate = 44'100;

/// Left and right in turn, at kSampleRate.
using Samples = std::vector<std::int16_t>;

/// Throws AssetError unless the file is a whole MP3. Far quicker than decoding it.
void checkSound(const std::filesystem::path& file);
/// Checks the file too. Leaves out the encoder's padding, so that a loop joins up.
Samples decodeSound(const std::filesystem::path& file);

}  // namespace sdl
