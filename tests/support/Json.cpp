/*
 * Converts between JSON text and engine values by walking the tree recursively in either
 * direction. Parsing goes through a rapidjson document, and writing streams straight into a string
 * buffer. Failed expectations print values through the same writer.
 */
#include "support/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/writer.h>

#include <ostream>
#include <span>

namespace support {
namespace {

engine::Value read(const rapidjson::Value& json) {
    if (json.IsObject()) {
        engine::ValueMap map;
        for (const auto& member : std::span(json.MemberBegin(), json.MemberEnd()))
            map.emplace(member.name.GetString(), read(member.value));
        return map;
    }
    if (json.IsArray()) {
        engine::ValueList list;
        for (const auto& element : json.GetArray())
            list.push_back(read(element));
        return list;
    }
    // The length is passed along, so a text with a null character inside is kept whole.
    if (json.IsString())
        return std::string(json.GetString(), json.GetStringLength());
    if (json.IsBool())
        return json.GetBool();
    // Only numbers written as integers that fit an int stay integers: 3000000000 and 2.0 both
    // become doubles. JSON null ends up as the empty value.
    if (json.IsInt())
        return json.GetInt();
    return json.IsNumber() ? json.GetDouble() : engine::Value();
}

void write(const engine::Value& value, rapidjson::Writer<rapidjson::StringBuffer>& out) {
    if (value.isMap()) {
        out.StartObject();
        for (const auto& [name, member] : value.asMap()) {
            out.String(name);
            write(member, out);
        }
        out.EndObject();
    } else if (value.isList()) {
        out.StartArray();
        for (const auto& element : value.asList())
            write(element, out);
        out.EndArray();
    } else if (value.isText()) {
        out.String(value.asText());
    } else if (value.isBool()) {
        out.Bool(value.asBool());
    } else if (value.isInt()) {
        out.Int(value.asInt());
    } else if (value.isDouble()) {
        out.Double(value.asDouble());
    } else {
        out.Null();
    }
}

} // namespace

// A text that does not parse and the text "null" give the same result, so a caller cannot tell
// them apart.
engine::Value fromJson(std::string_view text) {
    rapidjson::Document document;
    return document.Parse(text.data(), text.size()).HasParseError() ? engine::Value() : read(document);
}

std::string toJson(const engine::Value& value) {
    rapidjson::StringBuffer text;
    rapidjson::Writer out(text);
    write(value, out);
    return {text.GetString(), text.GetSize()};
}

} // namespace support

// Defined in the namespace of Value, where argument-dependent lookup finds it when GoogleTest
// prints one.
std::ostream& engine::operator<<(std::ostream& out, const Value& value) {
    return out << support::toJson(value);
}
