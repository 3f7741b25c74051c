#include "server/actions/Handlers.h"
#include "server/wire/Text.h"

namespace server::actions {
namespace {

constexpr std::size_t MIN_NAME_BYTES = 3;
constexpr std::size_t MAX_NAME_LENGTH = 13;
constexpr std::size_t MAX_FIELD_LENGTH = 200;
/// The stamp of a new account's first token. The account keeps 0, for it is not used until something is applied.
constexpr Stamp FIRST_STAMP = 1;

std::string optionalField(const Call& call, std::string_view name) {
    return call.request.has(name) ? call.request.text(name, 0, MAX_FIELD_LENGTH) : "";
}

std::string newPassword(const Call& call, std::string_view name) {
    return call.passwords.hash(call.request.text(name, 1, MAX_FIELD_LENGTH));
}

bool knowsPassword(const Call& call, const User& user) {
    const std::string password = call.request.text("pass");
    const std::string device = optionalField(call, "deviceID");
    return call.world.passwords.matches(
        user, {.password = password, .from = call.from, .device = device, .now = call.world.now}, call.passwords);
}

/// Refuses an address that has opened all the accounts that it may for now.
void mayOpenAccount(const Call& call) {
    require(call.world.newAccounts.allows(call.from, call.world.now), Reason::TooManyAttempts);
}

UserId openAccount(Call& call, const User& user) {
    const UserId id = call.world.users.add(user);
    if (!call.passwords.rehearsing())
        call.world.newAccounts.take(call.from, call.world.now);
    return id;
}

/// A name that the caller may take: a free one, or their own.
std::string newName(const Call& call, std::string_view member) {
    std::string name(trimmed(call.request.text(member)));
    require(name.size() >= MIN_NAME_BYTES && countCharacters(name) <= MAX_NAME_LENGTH && !holdsCacheSeparator(name),
            Reason::BadName);
    const std::optional<User> owner = call.world.users.findByName(name);
    require(!owner || owner->id == call.caller.id, Reason::NameTaken);
    return name;
}

std::string freeGuestName(const UserStore& users) {
    for (int number = users.count() + 1;; ++number)
        if (std::string name = "Guest" + std::to_string(number); !users.findByName(name))
            return name;
}

void admit(Call& call, const User& user, Stamp stamp) {
    const Token token{Token::newSecret(), stamp};
    call.world.users.addToken(user.id, digestOf(token.secret));
    call.answer.number("idUsuario", user.id);
    call.answer.text("nombre", user.name);
    call.answer.text("mail", user.mail);
    call.answer.text("token", token.text());
}

/// Whether this very sign-up made the account, which was never used because the answer got lost.
bool isRepeatedSignUp(const Call& call, const User& account) {
    return account.stamp == 0 && !account.device.empty() && account.device == optionalField(call, "deviceID") &&
           knowsPassword(call, account);
}

} // namespace

void signIn(Call& call) {
    const std::optional<User> user = call.world.users.findByName(call.request.text("nombre"));
    require(user && knowsPassword(call, *user), Reason::WrongLogin);
    // Lists raise no stamp, so two devices that have only looked still hold what they were given here: each sign-in
    // takes a stamp of its own, above a sign-up's first, so that a move from one device never passes for a repeat of
    // another's.
    admit(call, *user, call.world.users.nextStamp(user->id, FIRST_STAMP));
}

void signUp(Call& call) {
    const std::optional<User> existing = call.world.users.findByName(call.request.text("nombre"));
    if (existing && isRepeatedSignUp(call, *existing))
        return admit(call, *existing, FIRST_STAMP);

    mayOpenAccount(call);
    User user{.name = newName(call, "nombre"),
              .passwordHash = newPassword(call, "pass"),
              .mail = optionalField(call, "mail"),
              .device = optionalField(call, "deviceID")};
    user.id = openAccount(call, user);
    admit(call, user, FIRST_STAMP);
}

void signUpAsGuest(Call& call) {
    mayOpenAccount(call);
    User guest{.name = freeGuestName(call.world.users), .kind = User::Kind::Guest};
    guest.id = openAccount(call, guest);
    admit(call, guest, FIRST_STAMP);
}

void renewToken(Call& call) {
    const Token token{call.token.secret, call.world.users.nextStamp(call.caller.id, call.token.stamp)};
    call.answer.text("token", token.text());
}

void changeName(Call& call) {
    User user = call.caller;
    if (call.request.has("invitado") && call.request.flag("invitado")) {
        require(user.kind == User::Kind::Guest, Reason::NotAGuest);
        user.kind = User::Kind::Registered;
        user.passwordHash = newPassword(call, "passNuevo");
    } else {
        require(knowsPassword(call, user), Reason::WrongPassword);
        user.mail = optionalField(call, "mail");
    }
    user.name = newName(call, "nombreNuevo");
    call.world.users.update(user);
}

/// Every other device that holds a token of the account is signed out, whoever learnt the old password among them.
/// This one carries on with a new secret.
void changePassword(Call& call) {
    User user = call.caller;
    require(knowsPassword(call, user), Reason::WrongPassword);
    user.passwordHash = newPassword(call, "passNuevo");
    call.world.users.update(user);
    call.token.secret = Token::newSecret();
    call.world.users.keepOnlyToken(user.id, digestOf(call.token.secret));
}

} // namespace server::actions
