/*
 * Makes a uniquely named folder under the system's temporary one, fills it on request and deletes
 * it in the destructor.
 */
#include "tests/support/scratch_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    std::string name = fs::temp_directory_path() / "snack-kitchen-XXXXXX";
    // mkdtemp writes the real name over the six X.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    // Collecting the error keeps remove_all from throwing out of a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path ScratchFolder::write(std::string_view file, std::string_view bytes) const {
    fs::path place = path_ / file;
    // Without this, writing to a link made by linkAll() would overwrite the file it points to.
    fs::remove(place);
    std::ofstream(place, std::ios::binary) << bytes;
    return place;
}

void ScratchFolder::linkAll(const fs::path& folder) const {
    for (const fs::path& file : fs::directory_iterator(folder)) fs::create_symlink(file, path_ / file.filename());
}

std::string readFile(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}
