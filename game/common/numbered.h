#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The pattern with the number in place of its first "%d".
std::string numbered(std::string_view pattern, int number);
inline std::string numbered(std::string_view pattern, int first, int second) {
    return numbered(numbered(pattern, first), second);
}
/// The pattern with each number from 1 to `count`.
std::vector<std::string> numberedUpTo(std::string_view pattern, int count);

}  // namespace game
