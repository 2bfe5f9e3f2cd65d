// Prints a script for the replay tool that cooks and serves a recipe from launch.

#include <cstdlib>
#include <iostream>

#include "photographer.h"
#include "tools/headless/command_line.h"
#include "tools/walkthrough/routes.h"

namespace walkthrough {
namespace {

void print(const headless::Command& command) {
    std::cout << command << '\n';
}

// One performer plays all the steps, so a Photographer's shot numbers run on from scene to scene.
template <class Performer>
void write(int recipe, Performer performer) {
    for (const Step& step : fromLaunch(recipe)) {
        std::cout << "# " << step.scene << '\n';
        performer.play(step);
    }
}

int refuse(std::string_view why) {
    std::cerr << "walkthrough: " << why << '\n';
    return headless::kBadRequest;
}

int run(const std::vector<std::string>& words) {
    const bool withShots = words.size() == 3 && words[0] == "--shots";
    // "3" gives 3, as the digits follow each other from '0'. A longer word such as "12" gives 0,
    // and a single letter lands outside the range, so the next line refuses both.
    const int recipe = (withShots || words.size() == 1) && words.back().size() == 1 ? words.back()[0] - '0' : 0;
    if (recipe < 1 || recipe > kRecipes) return refuse("usage: walkthrough [--shots FOLDER] 1|2|3|4");

    if (withShots) {
        const std::string& folder = words[1];
        // The folder is checked before the first command is printed, so a refusal leaves no
        // half-written script behind.
        if (folder.find_first_of(" \t\n#") != std::string::npos) {
            return refuse("a script cannot name a folder with a space or a #");
        }
        if (!std::filesystem::is_directory(folder)) return refuse(folder + ": no such folder");
        write(recipe, Photographer(print, folder));
    } else {
        write(recipe, Player(print));
    }
    // Flushing here brings a full disk or a failed write into the exit status, where it would
    // otherwise go unnoticed.
    return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace walkthrough

int main(int count, char** words) {
    return walkthrough::run({words + 1, words + count});
}
