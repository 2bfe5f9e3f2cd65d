/*
 * Turns text into commands, commands back into text, and commands into calls on a Game. The table
 * kForms ties the three together: its verbs are used for reading and for writing, and its argument
 * patterns for error messages. Parsing finishes before anything is played, so a faulty line stops
 * a script before its first frame.
 */
#include "tools/headless/script.h"

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>

#include "tools/headless/game.h"

namespace headless {
namespace {

using Kind = Command::Kind;

struct Form {
    Kind kind;
    std::string_view verb;
    std::string_view arguments;
};

// Needs a row for each Command::Kind, because operator<< uses the row it finds without checking.
constexpr std::array<Form, 8> kForms{{
    {Kind::wait, "wait", " SECONDS"},
    {Kind::down, "down", " X Y"},
    {Kind::move, "move", " X Y"},
    {Kind::up, "up"},
    {Kind::back, "back"},
    {Kind::background, "background"},
    {Kind::foreground, "foreground"},
    {Kind::shot, "shot", " FILE.png"},
}};

/// None unless the words are exactly the arguments of that kind of command.
std::optional<Command> readCommand(Kind kind, std::istream& words) {
    constexpr double kLongestWait = 1e9;  // seconds: far short of overflowing the clock
    Command command{kind};
    if (kind == Kind::wait) {
        double seconds = 0;
        // A negative wait is refused here, as is text that is no number; 0 is allowed.
        if (!(words >> seconds) || seconds < 0 || seconds > kLongestWait) return {};
        command.time = engine::Duration::ofSeconds(seconds);
    } else if (kind == Kind::down || kind == Kind::move) {
        if (!(words >> command.point.x >> command.point.y)) return {};
    } else if (kind == Kind::shot) {
        // Reads a single word, so a file name with a space in it fails the surplus check below.
        if (!(words >> command.file)) return {};
    }
    // Anything left over is a fault: "up 3" is refused rather than played as "up".
    if (std::string surplus; words >> surplus) return {};
    return command;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Command& command) {
    out << std::ranges::find(kForms, command.kind, &Form::kind)->verb;
    switch (command.kind) {
        case Kind::wait: return out << ' ' << command.time.seconds();
        case Kind::down:
        case Kind::move: return out << ' ' << command.point.x << ' ' << command.point.y;
        case Kind::shot: return out << ' ' << command.file;
        default: return out;
    }
}

Script parseScript(std::istream& text) {
    Script script;
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        // Blank lines and comments count too, so that the number in a message matches what an
        // editor shows.
        ++number;
        // Without a #, find() gives npos and substr() takes the whole line.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string verb;
        if (!(words >> verb)) continue;

        const auto fault = [&](const std::string& what) {
            return ScriptError("line " + std::to_string(number) + ": " + what);
        };
        const auto* form =
            std::find_if(kForms.begin(), kForms.end(), [&](const Form& each) { return each.verb == verb; });
        if (form == kForms.end()) throw fault("unknown command \"" + verb + '"');
        const std::optional<Command> command = readCommand(form->kind, words);
        if (!command) throw fault("expected \"" + verb.append(form->arguments) + '"');
        script.push_back(*command);
    }
    return script;
}

void play(const Script& script, Game& game, const std::function<void(const std::string& file)>& shoot) {
    for (const Command& command : script) {
        // Asked before each command, since the one before may have made the game quit. Without
        // this, a later shot would still be taken.
        if (game.hasQuit()) return;
        switch (command.kind) {
            case Kind::wait: game.wait(command.time); break;
            case Kind::down: game.down(command.point); break;
            case Kind::move: game.move(command.point); break;
            case Kind::up: game.up(); break;
            case Kind::back: game.back(); break;
            case Kind::background: game.background(); break;
            case Kind::foreground: game.foreground(); break;
            case Kind::shot:
                if (shoot) shoot(command.file);
                break;
        }
    }
}

}  // namespace headless
