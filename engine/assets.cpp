/*
 * Finds and reads the game's files, and shares one Image among all who ask for the same name. A
 * picture is looked up among the open ones, then read, checked as a PNG, stored and announced to
 * the renderer, which is told again when it closes. The renderer must therefore outlive this
 * object.
 */
#include "engine/assets.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "engine/renderer.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

// The literal's suffix keeps the zero bytes, at which a plain C string would end.
constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;  // the width and the height follow
constexpr auto kPngEnd = "IEND\xae\x42\x60\x82"sv;
constexpr std::uint32_t kLongestSide = 4096;  // pixels: what any graphics chip can take

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    // Without the cast, a byte above 127 could count as negative and set all the higher bits. The
    // bytes 0, 0, 3, 0 give 768.
    for (const char byte : bytes) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

Size sizeOfPng(std::string_view file, std::string_view png) {
    if (!png.starts_with(kPngStart)) throw AssetError(file, "not a PNG image");
    if (!png.ends_with(kPngEnd)) throw AssetError(file, "the image is cut short");
    // The two checks above need 16 and 8 bytes that cannot overlap, so both reads stay within the
    // file.
    const std::uint32_t width = bigEndian(png.substr(kPngStart.size(), 4));
    const std::uint32_t height = bigEndian(png.substr(kPngStart.size() + 4, 4));
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) {
        throw AssetError(file, "the image has an impossible size");
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

// A message may quote a damaged file.
std::string oneLine(std::string text) {
    std::ranges::replace_if(
        text, [](unsigned char letter) { return letter < ' '; }, '?');
    return text;
}

}  // namespace

AssetError::AssetError(std::string_view file, std::string_view fault)
    : std::runtime_error(oneLine(std::string(file) + ": " + std::string(fault))) {}

Assets::Assets(std::filesystem::path folder, Renderer& renderer) : folder_(std::move(folder)), renderer_(renderer) {}

Assets::~Assets() {
    for (const auto& [file, image] : images_) renderer_.imageClosed(*image);
}

std::filesystem::path Assets::path(std::string_view file) const {
    std::filesystem::path place = folder_ / file;
    std::error_code unreachable;
    // Given an error code, this does not throw by itself, so an unreachable folder also ends in an
    // AssetError.
    if (!std::filesystem::is_regular_file(place, unreachable)) {
        throw AssetError(file, "not found in " + folder_.string());
    }
    return place;
}

std::string Assets::read(std::string_view file) const {
    const std::filesystem::path place = path(file);
    std::string bytes(std::filesystem::file_size(place), '\0');
    if (!std::ifstream(place, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw AssetError(file, "cannot be read");
    }
    return bytes;
}

ImageRef Assets::image(std::string_view file) {
    const auto open = images_.find(file);
    return open != images_.end() ? open->second : embeddedImage(file, read(file));
}

ImageRef Assets::embeddedImage(std::string_view file, std::string png) {
    // An open image wins: the bytes passed under its name are then ignored.
    if (const auto open = images_.find(file); open != images_.end()) return open->second;
    const Size size = sizeOfPng(file, png);
    auto image = std::make_shared<const Image>(Image{std::string(file), size, std::move(png)});
    images_.emplace(file, image);
    renderer_.imageOpened(*image);
    return image;
}

void Assets::closeUnusedImages() {
    std::erase_if(images_, [this](const auto& entry) {
        // A count of one is the map's own reference.
        if (entry.second.use_count() > 1) return false;
        renderer_.imageClosed(*entry.second);
        return true;
    });
}

}  // namespace engine
