/*
 * Reads a JSON file into a tree of Fields by calling fill() again for each item and member. A null
 * matches none of its tests and leaves the Field empty, so reading it as a value fails.
 */
#include <nlohmann/json.hpp>

#include "engine/assets.h"
#include "engine/formats/field.h"
#include "engine/services.h"

namespace engine {
namespace {

void fill(Field& field, const nlohmann::json& json) {
    if (json.is_boolean()) field.set(json.get<bool>());
    if (json.is_number()) field.set(json.get<double>());
    if (json.is_string()) field.set(json.get<std::string>());
    if (json.is_array()) {
        // Set before the items are added, since addChild() names a child by index only in a list.
        field.set(Field::List{});
        for (const auto& item : json) fill(field.addChild(), item);
    }
    if (json.is_object()) {
        field.set(Field::Table{});
        for (const auto& member : json.items()) fill(field.addChild(member.key()), member.value());
    }
}

}  // namespace

Field Field::ofJsonFile(std::string_view file) {
    const auto json = nlohmann::json::parse(assets().read(file), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) throw AssetError(file, "not JSON, or cut short");
    Field root(file);
    fill(root, json);
    return root;
}

}  // namespace engine
