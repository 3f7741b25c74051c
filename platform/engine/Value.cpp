/*
 * Reads a variant as whichever type the caller asks for. Numbers meet in asDouble, which asInt
 * uses and asBool too except for texts; null, lists and maps count as 0 there. Where the content
 * is no list or map, the readers that return a reference give a shared empty object.
 */
#include "engine/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

bool Value::asBool() const {
    if (const auto* text = std::get_if<std::string>(&content_))
        return !text->empty() && *text != "0" && *text != "false";
    return asDouble() != 0;
}

int Value::asInt() const {
    using Limits = std::numeric_limits<int>;
    // A double holds every int exactly, so the detour loses nothing; 3e9 stops at 2147483647. NaN
    // is sorted out first, as clamp would pass it on to an undefined cast.
    const double number = asDouble();
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

double Value::asDouble() const {
    if (isBool())
        return std::get<bool>(content_) ? 1 : 0;
    if (isInt())
        return std::get<int>(content_);
    if (isDouble())
        return std::get<double>(content_);

    double number = 0;
    // Takes the number at the start, so "12px" gives 12; where there is none, as in "px", the 0
    // stays.
    if (const auto* text = std::get_if<std::string>(&content_))
        std::from_chars(text->data(), text->data() + text->size(), number);
    return number;
}

std::string Value::asText() const {
    if (isBool())
        return asBool() ? "true" : "false";
    if (isInt())
        return std::to_string(asInt());
    if (isDouble())
        return fmt::format("{}", asDouble());
    return isText() ? std::get<std::string>(content_) : std::string();
}

const ValueList& Value::asList() const {
    static const ValueList EMPTY;
    return isList() ? std::get<ValueList>(content_) : EMPTY;
}

const ValueMap& Value::asMap() const {
    static const ValueMap EMPTY;
    return isMap() ? std::get<ValueMap>(content_) : EMPTY;
}

const Value& Value::operator[](std::string_view key) const {
    static const Value MISSING;
    const auto found = asMap().find(key);
    return found == asMap().end() ? MISSING : found->second;
}

bool Value::operator==(const Value& other) const {
    // The held types must match too: the int 1 differs from the double 1.0.
    return content_ == other.content_;
}

} // namespace engine
