#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// A value in a JSON file or a property list. Reading it as something it is not throws an AssetError that says where.
class Field {
public:
    struct List {};
    struct Table {};
    /// Text and binary data are both strings.
    using Value = std::variant<std::monostate, bool, double, std::string, List, Table>;

    /// Far beyond any length, angle or speed that makes sense, and far below what overflows a float.
    static constexpr float kHuge = 100'000;

    static Field ofJsonFile(std::string_view file);
    static Field ofPropertyListFile(std::string_view file);

    // For the readers of files.

    explicit Field(std::string_view file) : file_(file) {}
    void set(Value value) { value_ = std::move(value); }
    /// Appends an empty member to a table, or an item to a list.
    Field& addChild(std::string_view key = {});

    // For the readers of fields.

    [[noreturn]] void fail(std::string_view fault) const;

    bool flag() const;
    float number(float lowest = -kHuge, float highest = kHuge) const;
    int wholeNumber(int lowest, int highest) const;
    const std::string& text() const;
    /// A list of two numbers.
    Point point(float lowest = -kHuge, float highest = kHuge) const;
    /// Which of the words the text is, counted from 0.
    std::size_t choice(std::initializer_list<std::string_view> words) const;

    bool isList() const { return std::holds_alternative<List>(value_); }
    std::span<const Field> items(std::size_t fewest, std::size_t most) const;

    std::span<const Field> members() const;
    /// Its name in the table that holds it.
    const std::string& key() const { return key_; }
    /// A member that may be left out.
    const Field* find(std::string_view key) const;
    const Field& operator[](std::string_view key) const;
    /// Rejects every other member, so that a misspelt key cannot pass for one that was left out.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

private:
    template <class Kind>
    const Kind& as(std::string_view description) const;

    std::string file_;
    std::string path_;  ///< such as "/bones/2/parent"
    std::string key_;
    int depth_ = 0;
    Value value_;
    std::vector<Field> children_;
};

}  // namespace engine
