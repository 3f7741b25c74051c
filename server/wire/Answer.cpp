/*
 * Builds an answer's JSON text piece by piece in a RapidJSON buffer. The constructor opens the
 * outer object and finish closes it, so finish is called once, after the last member.
 */
#include "server/wire/Answer.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace server {

// The writer keeps a reference to the buffer, so the buffer must be declared first.
struct Answer::Output {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};
};

Answer::Answer(bool success) : output_(std::make_unique<Output>()) {
    beginObject();
    text("correcto", success ? "true" : "false");
}

// Defined here because unique_ptr needs the complete Output to destroy it.
Answer::~Answer() = default;

void Answer::number(std::string_view name, std::int64_t value) {
    key(name);
    output_->writer.Int64(value);
}

void Answer::text(std::string_view name, std::string_view value) {
    key(name);
    text(value);
}

void Answer::boolean(std::string_view name, bool value) {
    key(name);
    output_->writer.Bool(value);
}

void Answer::text(std::string_view value) {
    // An empty view may hold a null pointer, which the writer does not accept.
    output_->writer.String(value.empty() ? "" : value.data(), static_cast<rapidjson::SizeType>(value.size()));
}

std::string Answer::finish() {
    endObject();
    return {output_->buffer.GetString(), output_->buffer.GetSize()};
}

void Answer::key(std::string_view name) {
    output_->writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
}

void Answer::beginObject() {
    output_->writer.StartObject();
}

void Answer::endObject() {
    output_->writer.EndObject();
}

void Answer::beginArray() {
    output_->writer.StartArray();
}

void Answer::endArray() {
    output_->writer.EndArray();
}

} // namespace server
