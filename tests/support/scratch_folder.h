#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// An empty folder of a test's own, removed with all in it when the test ends.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// In place of any file or link of that name. Gives the file's path.
    std::filesystem::path write(std::string_view file, std::string_view bytes) const;
    /// Adds a link to every file of another folder.
    void linkAll(const std::filesystem::path& folder) const;

private:
    std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& file);
