/*
 * Parses a request's body into a RapidJSON document and hands out its members after checking them.
 * The checks go through expect, so a failed one becomes a BadRequest refusal, and the lines after
 * it rely on the condition. Nested objects are Requests too, which share the document they point
 * into.
 */
#include "server/wire/Request.h"

#include "server/rules/Refusal.h"
#include "server/wire/Text.h"

#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>

#include <limits>

namespace server {
namespace {

void expect(bool condition) {
    require(condition, Reason::BadRequest);
}

/// A document that converts its numbers itself, because RapidJSON 1.1 reads outside a table for extreme exponents.
struct RequestDocument : rapidjson::Document {
    /// No member of a request is anything but a whole number, so the others need no value.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        // Something like 1.5 or 1e3 becomes null: the body still parses, and the request is
        // refused only if that member is read as a number.
        const std::optional<std::int64_t> number = parseNumber({text, length});
        return number ? Int64(*number) : Null();
    }
};

std::shared_ptr<const rapidjson::Document> parse(std::string_view body) {
    // Parsing without recursion keeps deep nesting from overflowing the stack.
    constexpr unsigned FLAGS = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
    // The reader must be given the derived type, because RawNumber is not virtual and the base's
    // own version would store numbers as strings.
    auto document = std::make_shared<RequestDocument>();
    auto read = [&](rapidjson::Document&) {
        rapidjson::MemoryStream in(body.data(), body.size());
        return !rapidjson::Reader().Parse<FLAGS>(in, *document).IsError();
    };
    // After a parse error Populate leaves the document null, so this one check refuses both broken
    // JSON and a root that is no object.
    expect(document->Populate(read).IsObject());
    return document;
}

// The name is only referenced, not copied. Of members with the same name, the first is found.
rapidjson::Value::ConstMemberIterator findMember(const rapidjson::Value& object, std::string_view name) {
    return object.FindMember(rapidjson::Value(name.data(), static_cast<rapidjson::SizeType>(name.size())));
}

std::string_view toText(const rapidjson::Value& value) {
    expect(value.IsString());
    return {value.GetString(), value.GetStringLength()};
}

// Accepts 42 and "42". Text that is no number becomes -1 and is refused like a negative id;
// 3000000000 does not fit an int and is refused in either form.
int toId(const rapidjson::Value& value) {
    const std::int64_t id = value.IsInt() ? value.GetInt() : parseNumber(toText(value)).value_or(-1);
    expect(id >= 0 && id <= std::numeric_limits<int>::max());
    return static_cast<int>(id);
}

rapidjson::Value::ConstArray toArray(const rapidjson::Value& value) {
    expect(value.IsArray());
    return value.GetArray();
}

} // namespace

// object_ reads document_, which works because the class declares document_ first.
Request::Request(std::string_view body) : document_(parse(body)), object_(document_.get()) {}

// Sharing the document keeps the element alive even if the outer Request is destroyed first.
Request::Request(std::shared_ptr<const rapidjson::Document> document, const rapidjson::Value& object)
    : document_(std::move(document)), object_(&object) {
    expect(object.IsObject());
}

bool Request::has(std::string_view name) const {
    return findMember(*object_, name) != object_->MemberEnd();
}

const rapidjson::Value& Request::member(std::string_view name) const {
    // Without this check, the next line would dereference the end iterator when there is no such
    // member.
    expect(has(name));
    return findMember(*object_, name)->value;
}

int Request::number(std::string_view name, int low, int high) const {
    const rapidjson::Value& value = member(name);
    // IsInt comes first because GetInt may only be called on a value that is an int.
    expect(value.IsInt() && value.GetInt() >= low && value.GetInt() <= high);
    return value.GetInt();
}

int Request::id(std::string_view name) const {
    return toId(member(name));
}

// One bad element refuses the whole request, while an empty array gives an empty list.
std::vector<int> Request::ids(std::string_view name) const {
    std::vector<int> ids;
    for (const rapidjson::Value& element : toArray(member(name)))
        ids.push_back(toId(element));
    return ids;
}

std::string Request::text(std::string_view name) const {
    const std::string_view text = toText(member(name));
    expect(isPlainText(text));
    return std::string(text);
}

std::string Request::text(std::string_view name, std::size_t shortest, std::size_t longest) const {
    std::string found = text(name);
    // The limits are in characters, not bytes: "año" counts as 3 although it takes 4 bytes.
    expect(countCharacters(found) >= shortest && countCharacters(found) <= longest);
    return found;
}

std::vector<Request> Request::objects(std::string_view name) const {
    std::vector<Request> objects;
    for (const rapidjson::Value& element : toArray(member(name)))
        objects.push_back(Request(document_, element));
    return objects;
}

const Language& Request::language() const {
    const Language* language = findLanguage(text("idioma"));
    // findLanguage gives a null pointer for a name it does not know, which must not be
    // dereferenced.
    expect(language != nullptr);
    return *language;
}

} // namespace server
