/*
 * Reads the script, launches the game with a camera as its renderer and prints each event while
 * the commands play. A bad command line or script becomes a UsageError with an exit status of its
 * own, and other exceptions give EXIT_FAILURE.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>

#include "arguments.h"
#include "backends/sdl/phone_screen.h"
#include "backends/sdl/sound_file.h"
#include "camera.h"
#include "tools/headless/command_line.h"
#include "tools/headless/script.h"

namespace replay {
namespace {

headless::Script readScript(const std::filesystem::path& file) {
    std::ifstream text(file);
    // Some systems let a stream open a folder, which would then read as an empty script, so
    // folders are refused by name.
    if (!text || std::filesystem::is_directory(file)) throw UsageError(file.string() + ": cannot be read");
    try {
        return headless::parseScript(text);
    } catch (const headless::ScriptError& fault) {
        throw UsageError(file.string() + ": " + fault.what());
    }
}

void run(Arguments arguments) {
    // The script is parsed to its end before the launch, so a mistake in its last line stops the
    // run before an event is printed.
    const headless::Script script = readScript(arguments.script);
    headless::Options& options = arguments.options;
    // The game gets a pointer to the camera, which must therefore be declared first and outlive
    // it. The same goes for the set of sounds, which the callback holds by reference.
    Camera camera(arguments.window);
    options.screen = sdl::sizeOf(sdl::phoneScreenIn(arguments.window));
    options.renderer = &camera;
    std::set<std::string> checkedSounds;
    options.onEvent = [&](const headless::Event& event) {
        // insert() tells whether the name is new, so a sound is checked at its first start only.
        if (event.startsSound() && checkedSounds.insert(event.text).second) {
            sdl::checkSound(options.assets / event.text);
        }
        std::cout << event << std::endl;  // at once, so that a crash loses nothing
    };
    headless::Game game(options);
    headless::play(script, game, [&](const std::string& file) { camera.shoot(game, file); });
    // A failed stream stays failed, so one look at the end covers all the writes before it.
    if (!std::cout) throw std::runtime_error("the events cannot be written");
}

int report(const std::exception& fault, int status) {
    std::cerr << "replay: " << fault.what() << '\n';
    return status;
}

}  // namespace
}  // namespace replay

int main(int count, char** words) {
    try {
        replay::run(replay::parseArguments({words + 1, words + count}));
        return EXIT_SUCCESS;
    } catch (const replay::UsageError& fault) {
        return replay::report(fault, headless::kBadRequest);
    } catch (const std::exception& fault) {
        return replay::report(fault, EXIT_FAILURE);
    }
}
