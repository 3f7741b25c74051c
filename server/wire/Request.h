#pragma once

// Reads the members of a request. One that is missing, wrongly typed or out of range refuses the request.

#include "server/rules/Question.h"

#include <rapidjson/fwd.h>

#include <memory>
#include <vector>

namespace server {

class Request {
public:
    /// Refuses a body that is not a JSON object.
    explicit Request(std::string_view body);

    bool has(std::string_view name) const;

    /// Both ends are included.
    int number(std::string_view name, int low, int high) const;
    bool flag(std::string_view name) const { return number(name, 0, 1) == 1; }
    /// Not negative. The client sends ids now as numbers, now as texts.
    int id(std::string_view name) const;
    std::vector<int> ids(std::string_view name) const;

    /// Valid UTF-8, free of control characters.
    std::string text(std::string_view name) const;
    /// Likewise, with its length counted in characters.
    std::string text(std::string_view name, std::size_t shortest, std::size_t longest) const;

    /// The elements of an array of objects.
    std::vector<Request> objects(std::string_view name) const;

    /// "idioma"
    const Language& language() const;
    /// "categoria"
    int category() const { return number("categoria", 1, CATEGORIES); }

private:
    Request(std::shared_ptr<const rapidjson::Document> document, const rapidjson::Value& object);

    const rapidjson::Value& member(std::string_view name) const;

    std::shared_ptr<const rapidjson::Document> document_;
    const rapidjson::Value* object_;
};

} // namespace server
