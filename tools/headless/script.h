#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/duration.h"
#include "engine/geometry.h"

namespace headless {

class Game;

/// One line of a script.
struct Command {
    enum class Kind { wait, down, move, up, back, background, foreground, shot };

    Kind kind;
    engine::Duration time;  ///< of a wait
    engine::Point point;    ///< of a down or a move
    std::string file;       ///< of a shot
};

/// As parseScript() reads it, without the end of the line.
std::ostream& operator<<(std::ostream& out, const Command& command);

using Script = std::vector<Command>;

/// Its message is one line, and starts with the number of the line at fault.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One command a line, and # starts a comment:
///     wait SECONDS | down X Y | move X Y | up | back | background | foreground | shot FILE.png
Script parseScript(std::istream& text);

/// Plays until the script ends or the game quits. Without `shoot`, shots are passed over.
void play(const Script& script, Game& game, const std::function<void(const std::string& file)>& shoot = {});

}  // namespace headless
