/*
 * Converts between XML property lists and `Value` trees by two recursions, `readValue` with its
 * map and list helpers for reading and `append` for writing. The element's name decides the type
 * in both directions. Unknown elements read as null, and nulls are not written.
 */
#include "engine/PropertyList.h"

#include "engine/Files.h"
#include "engine/Log.h"

#include <pugixml.hpp>

#include <sstream>

namespace engine {
namespace {

/// Keeps a hostile file from exhausting the stack.
constexpr int MAX_DEPTH = 32;

Value readValue(pugi::xml_node element, int depth);

ValueMap readMap(pugi::xml_node element, int depth) {
    ValueMap map;
    // The value is whatever element follows its key. A key at the very end, or one followed
    // directly by another key, gets null, and of duplicate keys the last wins.
    for (const pugi::xml_node key : element.children("key"))
        map[key.text().get()] = readValue(key.next_sibling(), depth + 1);
    return map;
}

ValueList readList(pugi::xml_node element, int depth) {
    ValueList list;
    // Steps over nodes that are not elements, such as stray text between the items.
    for (const pugi::xml_node item : element.children())
        if (item.type() == pugi::node_element)
            list.push_back(readValue(item, depth + 1));
    return list;
}

Value readValue(pugi::xml_node element, int depth) {
    const std::string_view kind = element.name();
    // The top dictionary has depth 0 and its members depth 1. Whatever lies deeper than 32 reads
    // as null, while the rest of the file is still read.
    if (depth > MAX_DEPTH)
        return {};
    if (kind == "string")
        return element.text().get();
    if (kind == "integer")
        return element.text().as_int();
    if (kind == "real")
        return Value(element.text().get()).asDouble();
    if (kind == "true" || kind == "false")
        return kind == "true";
    if (kind == "dict")
        return readMap(element, depth);
    if (kind == "array")
        return readList(element, depth);
    return {};
}

void append(pugi::xml_node parent, const Value& value) {
    if (value.isMap()) {
        pugi::xml_node element = parent.append_child("dict");
        for (const auto& [key, member] : value.asMap()) {
            // A null member loses its key as well, since a key left alone would take the next key
            // for its value.
            if (!member.isNull())
                element.append_child("key").text() = key.c_str();
            append(element, member);
        }
    } else if (value.isList()) {
        const pugi::xml_node element = parent.append_child("array");
        // Null items vanish and later ones move up: 1, null, 3 is written as 1, 3.
        for (const Value& item : value.asList())
            append(element, item);
    } else if (value.isBool()) {
        // Here the element's name is the value, and it has no content.
        parent.append_child(value.asText().c_str());
    } else if (!value.isNull()) {
        const char* kind = value.isInt() ? "integer" : value.isDouble() ? "real" : "string";
        parent.append_child(kind).text() = value.asText().c_str();
    }
}

} // namespace

ValueMap readPropertyList(const std::string& path) {
    pugi::xml_document document;
    // Whitespace is kept only where it is an element's sole content. A string of one space thus
    // survives, while the indentation between a key and its value does not come between them as a
    // node.
    const auto result = document.load_file(path.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) {
        log("Cannot read {}: {}", path, result.description());
        return {};
    }
    // A missing element gives a null node without children, and so an empty map.
    return readMap(document.child("plist").child("dict"), 0);
}

bool writePropertyList(const std::string& path, const ValueMap& dictionary) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    append(root, dictionary);

    // The whole text is built in memory first, so the file is touched by a single write.
    std::ostringstream text;
    document.save(text);
    return Files::write(path, text.str());
}

} // namespace engine
