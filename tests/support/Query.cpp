/*
 * Builds queries by pairing a description, which failure messages quote, with a test that is run
 * on one node at a time. The dictionary's text is looked up when the query is made, so a later
 * change of language does not reach it.
 */
#include "support/Query.h"

#include "core/Utilidades.h"
#include "engine/Sprite.h"
#include "engine/TextField.h"

namespace support {
namespace {

template <class T, class Test>
Query ofType(std::string description, Test test) {
    // The cast gives null for a node of another type, which then does not match; a subclass of T
    // can. The test is held by copy, as the query outlives this call.
    return {std::move(description), [test](const engine::Node& node) {
                const auto* typed = dynamic_cast<const T*>(&node);
                return typed && test(*typed);
            }};
}

} // namespace

Query text(std::string_view key) {
    return literal(kwizendor::Utilidades::obtenerCadenaIdioma(key));
}

Query text(std::string_view key, std::string_view argument) {
    return literal(kwizendor::Utilidades::obtenerCadenaIdioma(key, argument));
}

Query literal(std::string text) {
    return ofType<engine::Label>('"' + text + '"', [text](const auto& label) { return label.text() == text; });
}

Query containing(std::string part) {
    return ofType<engine::Label>("a text with \"" + part + '"',
                                 [part](const auto& label) { return label.text().find(part) != std::string::npos; });
}

Query picture(std::string name) {
    return ofType<engine::Sprite>(name, [name](const auto& sprite) { return sprite.pictureName() == name; });
}

Query field() {
    return ofType<engine::TextField>("an edit box", [](const auto&) { return true; });
}

} // namespace support
