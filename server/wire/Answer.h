#pragma once

// Writes the JSON object of an answer. The client ignores a member of the wrong type, so each call names the type.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace server {

class Answer {
public:
    /// Begins the object with "correcto".
    explicit Answer(bool success);
    ~Answer();

    /// Members of the object being written.
    void number(std::string_view name, std::int64_t value);
    void text(std::string_view name, std::string_view value);
    void numberAsText(std::string_view name, std::int64_t value) { text(name, std::to_string(value)); }
    void boolean(std::string_view name, bool value);

    void object(std::string_view name, const auto& writeMembers) {
        key(name);
        object(writeMembers);
    }

    /// Calls the writer for each item; it adds one element.
    void array(std::string_view name, const auto& items, const auto& writeElement) {
        key(name);
        array(items, writeElement);
    }

    /// An array with one object for each item; the writer adds its members.
    void objects(std::string_view name, const auto& items, const auto& writeMembers) {
        array(name, items, [&](const auto& item) { object([&] { writeMembers(item); }); });
    }

    void numbersAsTexts(std::string_view name, const auto& numbers) {
        array(name, numbers, [this](std::int64_t value) { numberAsText(value); });
    }

    /// Elements of the array being written.
    void text(std::string_view value);
    void numberAsText(std::int64_t value) { text(std::to_string(value)); }

    void object(const auto& writeMembers) {
        beginObject();
        writeMembers();
        endObject();
    }

    void array(const auto& items, const auto& writeElement) {
        beginArray();
        for (const auto& item : items)
            writeElement(item);
        endArray();
    }

    /// Closes the object and returns its text.
    std::string finish();

private:
    struct Output;

    void key(std::string_view name);
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();

    std::unique_ptr<Output> output_;
};

} // namespace server
