#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace engine {

class Renderer;

/// A missing or malformed file. Its message is one line; the host prints it and ends the program.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view file, std::string_view fault);
};

/// A picture as the engine knows it. Decoding is the renderer's business.
struct Image {
    std::string file;
    Size size;
    std::string png;
};

/// Keeps its image open for as long as it is held.
using ImageRef = std::shared_ptr<const Image>;

/// The flat folder of files that the game loads by name.
class Assets {
public:
    Assets(std::filesystem::path folder, Renderer& renderer);
    ~Assets();
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    /// Where the file lies; it must exist.
    std::filesystem::path path(std::string_view file) const;
    /// The file's bytes.
    std::string read(std::string_view file) const;
    /// The picture in a PNG file.
    ImageRef image(std::string_view file);
    /// The one picture that another kind of file carries inside itself.
    ImageRef embeddedImage(std::string_view file, std::string png);

    /// Closes the images that nothing holds any more.
    void closeUnusedImages();

private:
    std::filesystem::path folder_;
    Renderer& renderer_;
    std::map<std::string, ImageRef, std::less<>> images_;
};

}  // namespace engine
