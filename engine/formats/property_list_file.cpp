/*
 * Reads an XML property list into a tree of Fields by way of libplist. ofPropertyListFile() parses
 * the text and owns the resulting nodes. fill() copies single values and hands lists and tables to
 * fillList() and fillTable(), which call it again for each child. The Fields keep copies, so the
 * nodes can be freed on return.
 */
#include <plist/plist.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/assets.h"
#include "engine/formats/field.h"
#include "engine/services.h"

namespace engine {
namespace {

/// Frees what the library has allocated for us.
using Owned = std::unique_ptr<void, void (*)(void*)>;

template <class Kind>
Kind valueOf(plist_t node, void (*get)(plist_t, Kind*)) {
    // Starts at zero, so a getter that writes nothing yields 0, false or null.
    Kind value{};
    get(node, &value);
    return value;
}

std::string bytesOf(plist_t node, const char* (*get)(plist_t, std::uint64_t*)) {
    std::uint64_t length = 0;
    // The bytes belong to the node: they are copied here and must not be freed. The length is
    // needed because binary data may hold zero bytes.
    const char* const bytes = get(node, &length);
    return bytes ? std::string(bytes, length) : std::string();
}

void fill(Field& field, plist_t node);

void fillList(Field& field, plist_t array) {
    field.set(Field::List{});
    for (std::uint32_t i = 0; i < plist_array_get_size(array); ++i) {
        fill(field.addChild(), plist_array_get_item(array, i));
    }
}

void fillTable(Field& field, plist_t dictionary) {
    field.set(Field::Table{});
    const Owned iterator(valueOf(dictionary, plist_dict_new_iter), std::free);
    for (;;) {
        char* key = nullptr;
        plist_t member = nullptr;
        // Hands out a new copy of the key each time, which is ours to free, and shows the end by a
        // null member.
        plist_dict_next_item(dictionary, iterator.get(), &key, &member);
        const Owned ownedKey(key, std::free);
        if (!member) return;
        fill(field.addChild(key ? key : ""), member);
    }
}

void fill(Field& field, plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: return field.set(valueOf(node, plist_get_bool_val) != 0);
        case PLIST_UINT:  // signed, for all its name
            // A stored -1 arrives as 2^64 - 1, and the inner cast makes it -1 again before it
            // becomes a double.
            return field.set(static_cast<double>(static_cast<std::int64_t>(valueOf(node, plist_get_uint_val))));
        case PLIST_REAL: return field.set(valueOf(node, plist_get_real_val));
        case PLIST_STRING: return field.set(bytesOf(node, plist_get_string_ptr));
        case PLIST_DATA: return field.set(bytesOf(node, plist_get_data_ptr));
        case PLIST_ARRAY: return fillList(field, node);
        case PLIST_DICT: return fillTable(field, node);
        // Other kinds, such as dates, leave the Field empty, so reading it as a value fails.
        default: return;
    }
}

}  // namespace

Field Field::ofPropertyListFile(std::string_view file) {
    const std::string xml = assets().read(file);
    plist_t top = nullptr;
    // The library accepts a file that stops between two values.
    if (xml.rfind("</plist>") != std::string::npos) {
        plist_from_xml(xml.data(), static_cast<std::uint32_t>(xml.size()), &top);
    }
    // Still null if the closing tag is absent or the parser gave up, so one test covers both.
    if (!top) throw AssetError(file, "not an XML property list, or cut short");
    const Owned ownedTop(top, [](plist_t node) { plist_free(node); });
    Field root(file);
    fill(root, top);
    return root;
}

}  // namespace engine
