/*
 * Builds numbered names by text replacement.
 */
#include "game/common/numbered.h"

namespace game {

std::string numbered(std::string_view pattern, int number) {
    // A pattern without "%d" makes replace() throw std::out_of_range, as find() then returns npos.
    return std::string(pattern).replace(pattern.find("%d"), 2, std::to_string(number));
}

std::vector<std::string> numberedUpTo(std::string_view pattern, int count) {
    std::vector<std::string> names;
    for (int number = 1; number <= count; ++number) names.push_back(numbered(pattern, number));
    return names;
}

}  // namespace game
