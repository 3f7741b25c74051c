#pragma once

// A loosely typed value, as carried by bridge messages and dictionary files. Reading never fails: a value converts
// where it sensibly can, and otherwise reads as zero, false or empty.

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

class Value {
public:
    /// Null.
    Value() = default;
    Value(bool value) : content_(value) {}
    Value(int value) : content_(value) {}
    Value(double value) : content_(value) {}
    Value(const char* text) : content_(std::string(text)) {}
    Value(std::string_view text) : content_(std::string(text)) {}
    Value(std::string text) : content_(std::move(text)) {}
    Value(ValueList list) : content_(std::move(list)) {}
    Value(ValueMap map) : content_(std::move(map)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(content_); }
    bool isBool() const { return std::holds_alternative<bool>(content_); }
    bool isInt() const { return std::holds_alternative<int>(content_); }
    bool isDouble() const { return std::holds_alternative<double>(content_); }
    bool isText() const { return std::holds_alternative<std::string>(content_); }
    bool isList() const { return std::holds_alternative<ValueList>(content_); }
    bool isMap() const { return std::holds_alternative<ValueMap>(content_); }

    /// A text is true unless it is empty, "0" or "false".
    bool asBool() const;
    /// Drops a fraction, and stops at the limits of an int.
    int asInt() const;
    double asDouble() const;
    std::string asText() const;
    const ValueList& asList() const;
    const ValueMap& asMap() const;

    /// A map's member; null when it is missing or this is no map.
    const Value& operator[](std::string_view key) const;
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, int, double, std::string, ValueList, ValueMap> content_;
};

} // namespace engine
