/*
 * Holds a parsed file as a tree of values and checks them as they are read. The reader of a file
 * builds the tree with set() and addChild(), which gives each child its path. The getters for
 * values go through as(), so a wrong kind ends in fail(), which names the file and the path.
 * Texts, items and members are handed out as views into the tree, which has to outlive them.
 */
#include "engine/formats/field.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/assets.h"

namespace engine {
namespace {

// Also bounds the recursion of the functions that fill the tree, so deep nesting ends in a message
// and not in a stack overflow.
constexpr int kDeepest = 16;

std::string span(double lowest, double highest) {
    std::ostringstream words;
    words << lowest;
    if (highest != lowest) words << " to " << highest;
    return words.str();
}

}  // namespace

Field& Field::addChild(std::string_view key) {
    if (depth_ == kDeepest) fail("is nested too deeply");
    // The reference holds only until this field's next addChild(), which may move the children:
    // fill one child before adding another.
    Field& child = children_.emplace_back(file_);
    child.key_ = key;
    // The child is already counted, so the third item of "/bones" gets "/bones/2". A list must be
    // set() as one before its items are added, or they are named by their empty keys.
    child.path_ = path_ + "/" + (isList() ? std::to_string(children_.size() - 1) : child.key_);
    child.depth_ = depth_ + 1;
    return child;
}

void Field::fail(std::string_view fault) const {
    throw AssetError(file_, (path_.empty() ? "the file" : path_) + " " + std::string(fault));
}

template <class Kind>
const Kind& Field::as(std::string_view description) const {
    const Kind* const value = std::get_if<Kind>(&value_);
    if (!value) fail("must be " + std::string(description));
    return *value;
}

bool Field::flag() const {
    return as<bool>("true or false");
}

float Field::number(float lowest, float highest) const {
    const double value = as<double>("a number");
    // NaN compares false with both bounds, so it needs a test of its own.
    if (std::isnan(value) || value < lowest || value > highest) fail("must be from " + span(lowest, highest));
    return static_cast<float>(value);
}

int Field::wholeNumber(int lowest, int highest) const {
    // A float holds each whole number exactly only up to 16,777,216; keep the bounds within that.
    const float value = number(static_cast<float>(lowest), static_cast<float>(highest));
    if (value != std::floor(value)) fail("must be a whole number");
    return static_cast<int>(value);
}

const std::string& Field::text() const {
    return as<std::string>("a string");
}

Point Field::point(float lowest, float highest) const {
    const auto pair = items(2, 2);
    return {pair[0].number(lowest, highest), pair[1].number(lowest, highest)};
}

std::size_t Field::choice(std::initializer_list<std::string_view> words) const {
    const auto* const word = std::ranges::find(words, text());
    if (word == words.end()) fail("cannot be \"" + text() + "\"");
    return static_cast<std::size_t>(word - words.begin());
}

std::span<const Field> Field::items(std::size_t fewest, std::size_t most) const {
    as<List>("a list");
    if (children_.size() < fewest || children_.size() > most) {
        fail("must have " + span(static_cast<double>(fewest), static_cast<double>(most)) + " items");
    }
    return children_;
}

std::span<const Field> Field::members() const {
    as<Table>("a table of named values");
    return children_;
}

const Field* Field::find(std::string_view key) const {
    for (const Field& member : members()) {
        if (member.key_ == key) return &member;
    }
    return nullptr;
}

const Field& Field::operator[](std::string_view key) const {
    const Field* const member = find(key);
    if (!member) fail("lacks \"" + std::string(key) + "\"");
    return *member;
}

void Field::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Field& member : members()) {
        // The member itself fails, so the message carries the path of the unknown key.
        if (std::ranges::find(keys, member.key_) == keys.end()) member.fail("is an unknown key");
    }
}

}  // namespace engine
