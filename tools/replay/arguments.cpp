/*
 * Goes through the words once, pairs each option with the word after it and takes the one bare
 * word as the script. Whatever does not fit ends in a UsageError with the same usage line, so a
 * caller that gets Arguments back has a script to read.
 */
#include "arguments.h"

#include "tools/headless/command_line.h"

namespace replay {
namespace {

constexpr const char* kUsage = "usage: replay [--seed N] [--window WxH] [--banner PIXELS] [--assets DIR] SCRIPT";

template <class Number>
Number wholeNumber(std::string_view text) {
    const std::optional<Number> number = headless::readWholeNumber<Number>(text);
    if (!number) throw UsageError(kUsage);
    return *number;
}

float windowSide(std::string_view text) {
    constexpr int kLongest = 8192;
    const int pixels = wholeNumber<int>(text);
    // Sides of 1 and 8192 pass, while 0 and 8193 are refused.
    if (pixels < 1 || pixels > kLongest) throw UsageError(kUsage);
    return static_cast<float>(pixels);
}

void setOption(Arguments& arguments, std::string_view name, std::string_view value) {
    headless::Options& options = arguments.options;
    if (name == "--seed") {
        // An option that is given twice keeps its later value.
        options.seed = wholeNumber<std::uint32_t>(value);
    } else if (const std::size_t by = value.find('x'); name == "--window" && by != std::string_view::npos) {
        // "480x800" is cut at the first x into 480 and 800. A window without an x matches no
        // branch and ends in the usage error.
        arguments.window = {windowSide(value.substr(0, by)), windowSide(value.substr(by + 1))};
    } else if (name == "--banner") {
        options.banner = wholeNumber<int>(value);
    } else if (name == "--assets") {
        options.assets = value;
    } else {
        throw UsageError(kUsage);
    }
}

}  // namespace

Arguments parseArguments(std::span<char*> words) {
    Arguments arguments;
    for (std::size_t next = 0; next < words.size();) {
        const std::string_view word = words[next++];
        // An option that comes last has no value and is refused below, as is a second bare word.
        if (word.starts_with("--") && next < words.size()) {
            setOption(arguments, word, words[next++]);
        } else if (!word.starts_with("--") && arguments.script.empty()) {
            arguments.script = word;
        } else {
            throw UsageError(kUsage);
        }
    }
    if (arguments.script.empty()) throw UsageError(kUsage);
    return arguments;
}

}  // namespace replay
