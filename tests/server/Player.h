#pragma once

// A client of the game server without a screen: it keeps its token, sends requests, and can play whole games.

#include "net/ObjetoJson.h"

#include <functional>
#include <memory>
#include <random>

namespace server {

/// A value inside an answer, which it keeps alive.
class Json {
public:
    /// Throws when the text is no JSON object.
    explicit Json(std::string_view text);

    Json operator[](std::string_view name) const { return {owner_, value_[name]}; }
    Json operator[](int index) const { return {owner_, value_[index]}; }
    std::vector<Json> items() const;
    int size() const { return value_.cuantos(); }
    bool exists() const { return value_.existe(); }

    /// A number or a numeric text.
    int number() const { return value_.entero(-999); }
    std::string text() const { return value_.texto(); }
    /// Of an object.
    std::string dump() const { return kwizendor::ObjetoJson(value_).escribir(); }

    /// "ok", or the message of a refusal.
    std::string verdict() const;

private:
    Json(std::shared_ptr<const kwizendor::ObjetoJson> owner, kwizendor::ValorJson value)
        : owner_(std::move(owner)), value_(value) {}

    std::shared_ptr<const kwizendor::ObjetoJson> owner_;
    kwizendor::ValorJson value_;
};

using Transport = std::function<std::string(const std::string& request)>;
using Texts = std::vector<std::string>;
using Members = std::vector<std::pair<std::string, std::variant<int, std::string, Texts>>>;

/// The "respuestas" of a challenge or final round.
Texts marks(int hits);

class Player {
public:
    static constexpr const char* PASSWORD = "open sesame";

    /// Signs up; without a name, as a guest.
    explicit Player(Transport transport, const std::string& name = "");

    /// Signs up as someone who keeps trying does: again after a while, as long as the server has no room for it. A try
    /// whose answer was lost may still have opened the account, which the next then finds taken and signs in to; a name
    /// taken before any try is an error.
    static Player signUpPatiently(Transport transport, const std::string& name);

    /// The text of a request, with the token of this moment.
    std::string request(std::string_view action, const Members& members = {}) const;
    Json post(const std::string& request);
    Json attempt(std::string_view action, const Members& members = {}) { return post(request(action, members)); }
    /// Throws when the request is refused.
    Json send(std::string_view action, const Members& members = {});

    Json lists() { return send("datos_principal"); }

    /// Makes one move in every game and tournament match that waits for it. Returns false when there was none.
    bool takeTurns();

    int id = 0;
    std::string token;
    Transport transport;

private:
    struct NoAccount {};
    Player(Transport transport, NoAccount) : transport(std::move(transport)) {}
    void take(const Json& account);

    void takeTurn(const Json& game);
    void playBoard(const Json& game);
    void playChallenge(int game, const std::string& challenge);
    int draw(int low, int high) { return std::uniform_int_distribution(low, high)(luck_); }

    std::minstd_rand luck_;
};

} // namespace server
