/*
 * Checks accounts on the game server: signing in and up, changing names and passwords, tokens and
 * their stamps, the limits on guesses and sign-ups, and what a database file keeps. Requests go in
 * as JSON text through GameServer::handle, often by way of a Player, which holds a token and takes
 * over the newer one from an answer, and the verdict that comes back is compared. Tests of time
 * limits add to now instead of waiting. Where separate connections, the lock or real hashing
 * matter, a test runs a server of its own on a file or with threads.
 */
#include "rooms/wire/Proof.h"
#include "server/HeldLock.h"
#include "server/ServerTest.h"
#include "server/store/Database.h"
#include "server/store/UserStore.h"
#include "support/TempFolder.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>
#include <vector>

namespace server {
namespace {

namespace wire = rooms::wire;

// A token is a secret, a dot and a stamp. The key comes from the secret alone, so it stays the
// same while the stamp rises.
std::string keyOf(const std::string& token) {
    return wire::keyOf(token.substr(0, token.find('.')));
}

/// Whether a hello to the relay that names the token and proves it with this key proves the account.
bool proves(GameServer& server, int account, const std::string& token, const std::string& keyToken) {
    // The id is taken from one token and the proof from another, so that a test can mismatch them.
    // Both sides must use the same nonce.
    const std::string key = keyOf(keyToken);
    return server.accountName(account, wire::tokenIdOf(keyOf(token)), "nonce", wire::proofOf(key, "nonce")).has_value();
}

// The usual case, in which the id and the key belong to the same token.
bool proves(GameServer& server, int account, const std::string& token) {
    return proves(server, account, token, token);
}

class AccountTest : public ServerTest {
protected:
    Json signIn(const std::string& name, const std::string& password) {
        // Sent by cleo, so that the player who is signed in here goes on with the token that he or
        // she already holds.
        return cleo.attempt("login", {{"nombre", name}, {"pass", password}});
    }

    /// A client at that address.
    Transport from(const std::string& address) {
        // Keeps its own copy of the address but points back to the fixture, so it must not outlive
        // the test.
        return [this, address](const std::string& request) { return game.handle(request, address); };
    }

    // An empty device stands for one that the account does not know. The texts go into the JSON as
    // they are, so a quotation mark in them would break the request.
    Json signInFrom(const std::string& address, const std::string& password, const std::string& device = "",
                    const std::string& name = "Ana") {
        const std::string request =
            fmt::format(R"({{"accion":"login","nombre":"{}","pass":"{}","deviceID":"{}"}})", name, password, device);
        return Json(from(address)(request));
    }

    // The device matters when a name is taken: the same name, password and device together make a
    // repeat of an earlier sign-up, which "elsewhere" avoids.
    std::string signUp(const std::string& name, const std::string& device = "elsewhere") {
        const Members members{{"nombre", name}, {"pass", Player::PASSWORD}, {"mail", ""}, {"deviceID", device}};
        return cleo.attempt("crear_usuario_sin_correo", members).verdict();
    }
};

TEST_F(AccountTest, SigningInIgnoresCaseAndKeepsEarlierTokensValid) {
    const Json account = signIn("aNA", Player::PASSWORD);
    EXPECT_EQ(account["idUsuario"].number(), ana.id);
    EXPECT_EQ(account["nombre"].text(), "Ana");
    // The token from this sign-in is tried first, then the one that ana had before it.
    EXPECT_EQ(ana.attempt("datos_principal", {{"token", account["token"].text()}}).verdict(), "ok");
    EXPECT_EQ(ana.attempt("datos_principal").verdict(), "ok");
}

TEST_F(AccountTest, NobodySignsInWithoutTheRightPassword) {
    Player guest(direct);
    // A guest is named by the server, so the name has to be looked up through another player's
    // search.
    const std::string guestName =
        ana.send("buscar_posibles_amigos", {{"nombre", "guest"}})["listaUsuariosEncontrados"][0]["nombre"].text();
    // A player, a name that nobody has, one that the sign-up test finds taken, and a guest without
    // a password all get the same answer, so it does not tell which names exist.
    for (const std::string& name : Texts{"Ana", "Nobody", "Marisol", guestName})
        for (const char* password : {"", "wrong"})
            EXPECT_EQ(signIn(name, password).verdict(), "error_login") << name;
}

TEST_F(AccountTest, WrongPasswordsHoldUpTheAddressThatGuessesButNotTheOwner) {
    // The answers are left unchecked here. What counts is that after these six the address must
    // wait, even with the right password.
    for (int i = 0; i < 6; ++i)
        signInFrom("192.0.2.66", "guess");
    EXPECT_EQ(signInFrom("192.0.2.66", Player::PASSWORD).verdict(), "srv_demasiados_intentos");
    EXPECT_EQ(signInFrom("198.51.100.1", Player::PASSWORD).verdict(), "ok");

    // A token earns nothing there, but a device that has signed in before is the owner's wherever it is.
    ana.transport = from("192.0.2.66");
    const Members change{{"pass", Player::PASSWORD}, {"passNuevo", "new"}};
    EXPECT_EQ(ana.attempt("modificar_clave_con_clave", change).verdict(), "srv_demasiados_intentos");
    // Signing in elsewhere with a deviceID makes that device known to the account, which the next
    // two requests rely on.
    ASSERT_EQ(signInFrom("198.51.100.1", Player::PASSWORD, "ana's phone").verdict(), "ok");
    const Members fromHerPhone{{"deviceID", "ana's phone"}};
    // The rename that follows gives "new" as its password, so it depends on this change having
    // been applied.
    EXPECT_EQ(ana.attempt("modificar_clave_con_clave", {change[0], change[1], fromHerPhone[0]}).verdict(), "ok");
    EXPECT_EQ(
        ana.attempt("modificar_nombreusuario_con_clave", {{"nombreNuevo", "Anna"}, {"pass", "new"}, fromHerPhone[0]})
            .verdict(),
        "ok");
    // Guesses long past are forgotten.
    now += 2h;
    // error_login means that the password was looked at again, where a waiting address would get
    // srv_demasiados_intentos.
    EXPECT_EQ(signInFrom("192.0.2.66", "guess").verdict(), "error_login");
}

TEST_F(AccountTest, ADeviceThatHasSignedInBeforeGetsInWhereOthersGuess) {
    // Has to come first: a device becomes known through a sign-in that succeeds.
    ASSERT_EQ(signInFrom("198.51.100.1", Player::PASSWORD, "ana's phone").verdict(), "ok");
    // Others behind the same address guess, and so does someone who claims to be another device of hers.
    for (int i = 0; i < 6; ++i)
        signInFrom("192.0.2.66", "guess", i % 2 == 0 ? "" : "stolen phone");
    // This device has never signed in, so naming it helps no more than naming none, even with the
    // right password.
    EXPECT_EQ(signInFrom("192.0.2.66", Player::PASSWORD, "stolen phone").verdict(), "srv_demasiados_intentos");
    EXPECT_EQ(signInFrom("192.0.2.66", Player::PASSWORD, "ana's phone").verdict(), "ok");
    // Her phone's own mistakes hold up only her phone.
    for (int i = 0; i < 6; ++i)
        signInFrom("192.0.2.66", "typo", "ana's phone");
    // A known device has a count of its own. It was let in just above while its address was held
    // up, and now it waits for its own six mistakes.
    EXPECT_EQ(signInFrom("192.0.2.66", Player::PASSWORD, "ana's phone").verdict(), "srv_demasiados_intentos");
    // The laptop is new to the account, but nobody has guessed from this address, so it gets in.
    EXPECT_EQ(signInFrom("198.51.100.1", Player::PASSWORD, "ana's laptop").verdict(), "ok");
}

TEST_F(AccountTest, GuessesFromManyAddressesPaceEveryNewDeviceButNotTheOwnersKnownOnes) {
    ASSERT_EQ(signInFrom("198.51.100.1", Player::PASSWORD, "ana's phone").verdict(), "ok");
    // Each guess from an address of its own, none of which had guessed before.
    const auto guesser = [](int i) { return fmt::format("192.0.2.{}", i); };
    // No address guesses twice, so a limit per address would not notice them. Twenty misses are
    // counted against the account instead.
    for (int i = 1; i <= 20; ++i)
        ASSERT_EQ(signInFrom(guesser(i), "guess").verdict(), "error_login") << i;
    // Now every device new to the account takes its turn at it, one every two seconds, whether it has guessed or not.
    EXPECT_EQ(signInFrom(guesser(21), "guess").verdict(), "error_login");
    // Guess 21 has just used the turn. The first of these addresses has guessed before and the
    // other two have not, yet all three wait.
    for (const std::string& address : Texts{guesser(1), guesser(22), "198.51.100.2"})
        EXPECT_EQ(signInFrom(address, Player::PASSWORD).verdict(), "srv_demasiados_intentos") << address;
    // The known phone needs no turn, either from its usual address or from one that has guessed.
    EXPECT_EQ(signInFrom("198.51.100.1", Player::PASSWORD, "ana's phone").verdict(), "ok");
    EXPECT_EQ(signInFrom(guesser(3), Player::PASSWORD, "ana's phone").verdict(), "ok");
    // Two seconds free one turn. The laptop takes it, so a right password uses up a turn as well,
    // and guesser(2) has to wait for the next.
    now += 2s;
    EXPECT_EQ(signInFrom("198.51.100.2", Player::PASSWORD, "ana's laptop").verdict(), "ok");
    EXPECT_EQ(signInFrom(guesser(2), Player::PASSWORD).verdict(), "srv_demasiados_intentos");
    now += 2s;
    EXPECT_EQ(signInFrom(guesser(2), Player::PASSWORD).verdict(), "ok");
    // Another account is not held up.
    EXPECT_EQ(signInFrom(guesser(4), Player::PASSWORD, "", "Ben").verdict(), "ok");
}

TEST_F(AccountTest, WrongPasswordsMakeTheAccountWaitLongerAndLonger) {
    // These come from a caller without an address, so it is the account's own count that fills up.
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(signIn("Ana", "guess").verdict(), "error_login");
    EXPECT_EQ(signIn("Ana", Player::PASSWORD).verdict(), "srv_demasiados_intentos");
    // The same caller gets into another account, so the wait belongs to Ana's.
    EXPECT_EQ(signIn("Ben", Player::PASSWORD).verdict(), "ok");
    // The first wait is over after 15 seconds, and this guess is looked at. Being wrong, it starts
    // a longer one: 15 seconds later the account still waits, and after 30 it does not.
    now += 15s;
    EXPECT_EQ(signIn("Ana", "guess").verdict(), "error_login");
    now += 15s;
    EXPECT_EQ(signIn("Ana", Player::PASSWORD).verdict(), "srv_demasiados_intentos");
    now += 15s;
    EXPECT_EQ(signIn("Ana", Player::PASSWORD).verdict(), "ok");
}

TEST_F(AccountTest, NamesAreUniqueWhateverTheirCaseAndFitTheClient) {
    // Signed up first, so that "ñANDÚ" below collides with it: case is ignored beyond the ASCII
    // letters too.
    ASSERT_EQ(signUp("Ñandú", "first"), "ok");
    for (const char* taken : {"ANA", " ana ", "ñANDÚ", "marisol"})
        EXPECT_EQ(signUp(taken), "error_crear_usuario_existe_usuario") << taken;
    // Too short, nothing but blanks, one letter over the limit, and a form that is kept out
    // whatever its length.
    for (const char* bad : {"ab", "     ", "fourteen chars", "a@d_d@b"})
        EXPECT_EQ(signUp(bad), "srv_nombre_no_valido") << bad;
    // Takes more than fourteen bytes in UTF-8 and is still accepted, so the upper limit is not
    // counted in bytes.
    EXPECT_EQ(signUp("ééééééééééééé"), "ok");
}

TEST_F(AccountTest, ASignUpWhoseAnswerGotLostCanBeRepeatedUntilTheAccountIsUsed) {
    // The fixture has already signed Ana up. With "Ana" as its device too, this passes for the
    // same sign-up sent again and not for a second person.
    EXPECT_EQ(signUp("Ana", "Ana"), "ok");
    ana.lists(); // A list applies nothing, so the account is still unused.
    EXPECT_EQ(signUp("Ana", "Ana"), "ok");
    // This request does apply something, and from here on the account counts as used.
    ana.send("obtener_estadis_totales");
    EXPECT_EQ(signUp("Ana", "Ana"), "error_crear_usuario_existe_usuario");
}

TEST_F(AccountTest, OnlyARealGuestRegistersWithoutAPassword) {
    // "invitado" is just what the sender says of itself. Ana sends it too and is refused, because
    // the server goes by the account.
    const Members upgrade{{"nombreNuevo", "Dora"}, {"passNuevo", "new"}, {"invitado", 1}};
    EXPECT_EQ(ana.attempt("modificar_nombreusuario_con_clave", upgrade).verdict(), "srv_no_eres_invitado");

    Player guest(direct);
    guest.send("modificar_nombreusuario_con_clave", upgrade);
    // The id is still the guest's: registering names the same account and does not open another.
    EXPECT_EQ(signIn("Dora", "new")["idUsuario"].number(), guest.id);
    // With a password set the account is no longer a guest's, so the same request fails the second
    // time.
    EXPECT_EQ(guest.attempt("modificar_nombreusuario_con_clave", upgrade).verdict(), "srv_no_eres_invitado");
}

TEST_F(AccountTest, ChangingNameOrPasswordNeedsThePassword) {
    const auto rename = [&](const char* name, const char* password) {
        const Members members{{"nombreNuevo", name}, {"pass", password}, {"mail", "ana@example.com"}};
        return ana.attempt("modificar_nombreusuario_con_clave", members).verdict();
    };
    EXPECT_EQ(rename("Anabel", "wrong"), "srv_clave_incorrecta");
    // Ben's name is taken in any case of its letters.
    EXPECT_EQ(rename("ben", Player::PASSWORD), "error_crear_usuario_existe_usuario");
    // Differs from her present name in case alone, and her own name must not count as taken.
    EXPECT_EQ(rename("ANA", Player::PASSWORD), "ok");

    EXPECT_EQ(ana.attempt("modificar_clave_con_clave", {{"pass", "wrong"}, {"passNuevo", "new"}}).verdict(),
              "srv_clave_incorrecta");
    EXPECT_EQ(ana.attempt("modificar_clave_con_clave", {{"pass", Player::PASSWORD}, {"passNuevo", "new"}}).verdict(),
              "ok");
    EXPECT_EQ(signIn("Ana", Player::PASSWORD).verdict(), "error_login");
    // Two changes show here: the new password lets her in, and the mail was stored by the rename
    // that succeeded.
    EXPECT_EQ(signIn("Ana", "new")["mail"].text(), "ana@example.com");
}

TEST_F(AccountTest, ChangingThePasswordSignsOutEveryOtherDevice) {
    // A copy of ana on the same account. With the token of a new sign-in it acts as her second
    // device.
    Player laptop = ana;
    laptop.token = signIn("Ana", Player::PASSWORD)["token"].text();
    const std::string before = ana.token;
    // Kept as text so that exactly the same request, with the old token in it, can be posted again
    // below.
    const std::string change =
        ana.request("modificar_clave_con_clave", {{"pass", Player::PASSWORD}, {"passNuevo", "new"}});
    ASSERT_EQ(ana.post(change).verdict(), "ok");
    // Compares the beginnings, because the stamp at the end also changes in ordinary use. The
    // secret itself has to be new.
    EXPECT_NE(ana.token.substr(0, 32), before.substr(0, 32));

    EXPECT_EQ(ana.attempt("datos_principal").verdict(), "ok");
    EXPECT_EQ(laptop.attempt("datos_principal").verdict(), "old_token");
    // The old secret is over also for the device that changed it, so a copy of it is no use to anybody.
    EXPECT_EQ(ana.post(change).verdict(), "old_token");
    EXPECT_EQ(game.accountOf(ana.token), ana.id);
    EXPECT_EQ(game.accountOf(before), std::nullopt);
    // Signing out stops at the account: Ben's token still works.
    EXPECT_EQ(ben.attempt("datos_principal").verdict(), "ok");
}

TEST_F(AccountTest, AnAccountKeepsItsLatestTokensAndTheRelayFindsEachByItsId) {
    Texts tokens;
    // Ana already holds one token from the fixture, so MAX_TOKENS further sign-ins make one too
    // many, and hers is the oldest.
    for (int device = 0; device < UserStore::MAX_TOKENS; ++device)
        tokens.push_back(signIn("Ana", Player::PASSWORD)["token"].text());
    EXPECT_EQ(ana.attempt("datos_principal").verdict(), "old_token") << "the oldest device is signed out";
    EXPECT_FALSE(proves(game, ana.id, ana.token));
    for (const std::string& token : tokens) {
        EXPECT_EQ(game.accountOf(token), ana.id);
        EXPECT_TRUE(proves(game, ana.id, token));
    }

    // The id finds one token and the proof was made with the key of another. Both belong to ana,
    // and still it must fail.
    EXPECT_FALSE(proves(game, ana.id, tokens[1], tokens[0])) << "the key of another token";
    EXPECT_FALSE(proves(game, ben.id, tokens[0])) << "another account";
    // A proof with a valid key does not help when no token is named.
    EXPECT_FALSE(game.accountName(ana.id, "", "nonce", wire::proofOf(keyOf(tokens[0]), "nonce")));
    EXPECT_TRUE(proves(game, ben.id, ben.token));
}

/// Turns the server's file into one of a server before this one, whose tokens had no order and no id.
void makeFileOfAnOlderServer(const std::string& path) {
    // Opens the file by itself, so the callers close their server before they come here.
    Database older(path);
    // The order matters: the table is moved aside, made anew in its older shape, filled and then
    // dropped. WITHOUT ROWID keeps the rows sorted by digest, so the order of the sign-ins is
    // lost. The lower user_version makes the next server upgrade the file.
    for (const char* undo :
         {"ALTER TABLE tokens RENAME TO newer",
          "CREATE TABLE tokens (digest TEXT PRIMARY KEY, user INTEGER NOT NULL REFERENCES users) WITHOUT ROWID",
          "INSERT INTO tokens SELECT digest, user FROM newer", "DROP TABLE newer",
          "ALTER TABLE entrants DROP COLUMN seated_by", "PRAGMA user_version = 2"})
        older.execute(undo);
}

TEST_F(AccountTest, TheTokensInAnOlderServersFileStillProveTheirAccounts) {
    const support::TempFolder folder;
    const std::string path = folder.file("server.db");
    // An optional, so that one server can be closed and another opened on the same file within the
    // test.
    std::optional<GameServer> running(options(path));
    // Reaches the server through running, so dora goes on with whichever server is in it at the
    // time.
    Player dora([&](const std::string& request) { return running->handle(request); }, "Dora");
    // Closes the file before it is rewritten underneath.
    running.reset();
    makeFileOfAnOlderServer(path);

    running.emplace(options(path));
    EXPECT_TRUE(proves(*running, dora.id, dora.token));
    EXPECT_EQ(dora.attempt("datos_principal").verdict(), "ok");
}

// The relay's hellos are proven while a request holds the server's lock: a live duel's start, which asks the relay
// who sits with whom, waits here for a proof on another thread.
TEST_F(AccountTest, TheRelayProvesAHelloWhileARequestHoldsTheServersLock) {
    const support::TempFolder folder;
    // Declared before prover and so destroyed after it: the thread uses both of them until it is
    // joined.
    std::optional<GameServer> running;
    std::optional<Player> dora;
    std::atomic<bool> asked = false;
    std::optional<bool> proven;
    // Joined once the lock is free again, however the proof went.
    std::jthread prover;
    GameServer::Options withFile = options(folder.file("server.db"));
    // Called by the server in the middle of the duel request, while that request holds the lock.
    withFile.seatedForDuel = [&](std::int64_t, std::int64_t) {
        // exchange gives back the earlier value, so the first call goes on and later ones answer
        // at once. One thread is started at most.
        if (asked.exchange(true))
            return false;
        // Run on another thread, since this one is inside the request that holds the lock.
        std::packaged_task<bool()> proving([&] { return proves(*running, dora->id, dora->token); });
        std::future<bool> proof = proving.get_future();
        prover = std::jthread(std::move(proving));
        // If the proof needed the lock, it could not end before this callback returns. The time
        // limit lets the test go on and fail with proven still empty, rather than hang.
        if (proof.wait_for(10s) == std::future_status::ready)
            proven = proof.get();
        return false;
    };
    running.emplace(withFile);
    dora.emplace([&](const std::string& request) { return running->handle(request); }, "Dora");
    const Player eli([&](const std::string& request) { return running->handle(request); }, "Eli");
    dora->attempt("dame_preguntas_duelo",
                  {{"idJugador2", eli.id}, {"nombreContrincante", "X"}, {"tipo", 2}, {"idioma", "es"}});
    // Without a call to seatedForDuel there was no proof to judge, so the test ends here.
    ASSERT_TRUE(asked);
    EXPECT_EQ(proven, std::optional(true)) << "proven in time";
}

// An older server's file does not say which of its tokens came first, so a device in use must not be taken for old.
TEST_F(AccountTest, AfterTheUpgradeADeviceInUseOutlastsTheOlderTokensThatAreNot) {
    const support::TempFolder folder;
    const std::string path = folder.file("server.db");
    std::optional<GameServer> running(options(path));
    const Transport transport = [&](const std::string& request) { return running->handle(request); };
    const auto signIn = [&] {
        return Json(transport(
            fmt::format(R"({{"accion":"login","nombre":"Dora","pass":"{}"}})", Player::PASSWORD)))["token"]
            .text();
    };
    Player dora(transport, "Dora");
    Texts tokens{dora.token};
    // With dora's own token this makes MAX_TOKENS sign-ins after the first, and the last of them
    // pushes the first token out.
    while (tokens.size() < UserStore::MAX_TOKENS + 1)
        tokens.push_back(signIn());
    running.reset();
    makeFileOfAnOlderServer(path);
    // That file kept them in the order of their digests: this one would be the first to go. The first token was signed
    // out already by the last sign-in.
    Player phone = dora;
    // The search starts at the second token and compares keys, not the tokens themselves.
    phone.token = *std::ranges::min_element(std::next(tokens.begin()), tokens.end(), {},
                                            [](const std::string& token) { return keyOf(token); });

    running.emplace(options(path));
    // This use, after the upgrade, is what sets the phone apart from the tokens that came over
    // with it.
    EXPECT_EQ(phone.attempt("datos_principal").verdict(), "ok");
    // The account is full, so this sign-in has to push a token out, and it must not be the
    // phone's.
    tokens.push_back(signIn());
    EXPECT_EQ(phone.attempt("datos_principal").verdict(), "ok");
    EXPECT_TRUE(proves(*running, dora.id, phone.token));
    // tokens now holds MAX_TOKENS + 2 entries. Two have been signed out, the first before the
    // upgrade and another just now.
    EXPECT_EQ(
        std::ranges::count_if(tokens, [&](const std::string& token) { return running->accountOf(token).has_value(); }),
        UserStore::MAX_TOKENS);
    EXPECT_TRUE(running->accountOf(tokens.back()).has_value());
}

// On a file the lists and the relay find tokens apart from the writes: each sees a token as the last write left it.
TEST_F(AccountTest, OnAFileEveryTokenIsTakenAtOnceAndTheOldestLetGoAtOnce) {
    const support::TempFolder folder;
    GameServer onFile(options(folder.file("server.db")));
    const Transport transport = [&](const std::string& request) { return onFile.handle(request); };
    Player dora(transport, "Dora");
    // Noted as text, to ask about the token directly once it has been pushed out.
    const std::string first = dora.token;
    for (int device = 0; device < UserStore::MAX_TOKENS; ++device) {
        SCOPED_TRACE(device);
        Player phone = dora;
        phone.token = Json(transport(
            fmt::format(R"({{"accion":"login","nombre":"Dora","pass":"{}"}})", Player::PASSWORD)))["token"]
                          .text();
        // Asked straight after the sign-in, with no other request between that could bring the
        // reading side up to date.
        EXPECT_EQ(onFile.accountOf(phone.token), dora.id);
        EXPECT_TRUE(proves(onFile, dora.id, phone.token));
        // The second goes with the stamp that the first renewed.
        for (int round = 0; round < 2; ++round)
            EXPECT_EQ(phone.attempt("datos_principal").verdict(), "ok");
    }
    // dora has sent nothing since the sign-ins began, and each phone came after her, so hers is
    // the token to go.
    EXPECT_EQ(dora.attempt("datos_principal").verdict(), "old_token");
    EXPECT_EQ(onFile.accountOf(first), std::nullopt);
    EXPECT_FALSE(proves(onFile, dora.id, first));
}

// On a file each action that checks or makes a password is first rehearsed on a connection that only reads, up to its
// password, and answers as it does in memory: in each of its ways, refusals included.
TEST_F(AccountTest, OnAFileEveryPasswordActionAnswersAsInMemory) {
    const support::TempFolder folder;
    GameServer onFile(options(folder.file("server.db")));
    // Gives an address, unlike the transports without one, so that the limit on wrong passwords
    // applies to it.
    const Transport transport = [&](const std::string& request) { return onFile.handle(request, "192.0.2.1"); };
    Player dora(transport, "Dora");
    Player guest(transport);
    const std::string right = Player::PASSWORD;
    const Members eli{{"nombre", "Eli"}, {"pass", right}, {"mail", ""}, {"deviceID", "Eli's phone"}};
    // Holds the player by reference, because the token that one step brings is needed in the next.
    struct Step {
        Player& player;
        std::string_view action;
        Members members;
        std::string_view verdict;
    };
    const std::string_view signUp = "crear_usuario_sin_correo";
    const std::string_view rename = "modificar_nombreusuario_con_clave";
    const std::string_view change = "modificar_clave_con_clave";
    // The steps build on each other: after the rename Dora signs in as Doris, and after the change
    // her password is "new".
    std::vector<Step> steps{
        {dora, "login", {{"nombre", "Dora"}, {"pass", "wrong"}}, "error_login"},
        {dora, "login", {{"nombre", "Dora"}, {"pass", right}}, "ok"},
        {dora, signUp, eli, "ok"},
        // Its answer lost, and sent again.
        {dora, signUp, eli, "ok"},
        {dora, signUp, {{"nombre", "Eli"}, {"pass", "other"}}, "error_crear_usuario_existe_usuario"},
        {dora, rename, {{"nombreNuevo", "Doris"}, {"pass", "wrong"}}, "srv_clave_incorrecta"},
        {dora, rename, {{"nombreNuevo", "Doris"}, {"pass", right}}, "ok"},
        {guest, rename, {{"nombreNuevo", "Gil"}, {"passNuevo", "new"}, {"invitado", 1}}, "ok"},
        {dora, change, {{"pass", "wrong"}, {"passNuevo", "new"}}, "srv_clave_incorrecta"},
        {dora, change, {{"pass", right}, {"passNuevo", "new"}}, "ok"},
        {dora, "login", {{"nombre", "Doris"}, {"pass", "new"}}, "ok"},
        {dora, "login", {{"nombre", "Gil"}, {"pass", "new"}}, "ok"},
    };
    // Each wrong password counts once, though it is tried on both connections: the address waits after the fifth.
    const Step wrong{dora, "login", {{"nombre", "Doris"}, {"pass", "wrong"}}, "error_login"};
    // Three wrong passwords were sent earlier in the list. Right ones have come since, so those no
    // longer count: all five of these must get as far as error_login.
    for (int i = 0; i < 5; ++i)
        steps.push_back(wrong);
    // The password is right, which shows that the refusal is for the waiting and not for the
    // password.
    steps.push_back({dora, "login", {{"nombre", "Doris"}, {"pass", "new"}}, "srv_demasiados_intentos"});
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i].player.attempt(steps[i].action, steps[i].members).verdict(), steps[i].verdict)
            << "step " << i << ", " << steps[i].action;
}

TEST_F(AccountTest, AnAddressOpensOnlyAFewAccountsAtATime) {
    // Even numbers open a guest and odd ones a named account, and both draw on the same allowance.
    const auto open = [this](const std::string& address, int i) {
        const std::string request =
            i % 2 == 0 ? R"({"accion":"crear_invitado"})"
                       : fmt::format(R"({{"accion":"crear_usuario_sin_correo","nombre":"Mob{}","pass":"x"}})", i);
        return Json(from(address)(request)).verdict();
    };
    // An ASSERT, since the refusals below mean something only if all ten were opened.
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(open("192.0.2.66", i), "ok") << i;
    for (int i = 10; i < 12; ++i)
        EXPECT_EQ(open("192.0.2.66", i), "srv_demasiados_intentos") << i;
    EXPECT_EQ(open("198.51.100.1", 12), "ok");
    // Refused names take nothing from the allowance.
    EXPECT_EQ(
        Json(from("198.51.100.2")(R"({"accion":"crear_usuario_sin_correo","nombre":"ana","pass":"x"})")).verdict(),
        "error_crear_usuario_existe_usuario");
    // Six minutes give one account back, not the whole ten: number 13 is opened and number 14 is
    // refused.
    now += 6min;
    EXPECT_EQ(open("192.0.2.66", 13), "ok");
    EXPECT_EQ(open("192.0.2.66", 14), "srv_demasiados_intentos");
    // This process's own callers have no address and no limit.
    for (int i = 0; i < 12; ++i)
        Player guest(direct);
}

TEST_F(AccountTest, TheTokenSaysWhoIsCalling) {
    const std::string secret = ana.token.substr(0, ana.token.find('.'));
    // Nothing at all, no stamp, a stamp that is no number, a negative one, a secret with a
    // character too many, and the token of somebody else.
    for (const std::string& token : Texts{"", secret, secret + ".x", secret + ".-1", "0" + ana.token, ben.token}) {
        const Json answer = ana.attempt("datos_principal", {{"token", token}});
        EXPECT_EQ(answer.verdict(), "old_token") << token;
        // A refusal must not hand out a token that would work.
        EXPECT_FALSE(answer["newToken"].exists());
    }
    // idUsuario says whom the question is about and the token who asks, so Ana may name Ben here.
    EXPECT_EQ(ana.attempt("obtener_estadis_totales", {{"idUsuario", ben.id}}).verdict(), "ok");
    EXPECT_EQ(ana.attempt("obtener_estadis_totales", {{"token", ""}}).verdict(), "old_token");
}

// Whatever the action, one that writes, checks a password, lists or asks about another player, a token that is not the
// sender's is turned away before the lock, and nothing is kept.
TEST_F(AccountTest, ABadTokenIsRefusedBeforeTheLockAndWritesNothing) {
    HeldLock lock(options());
    const Player dora(lock.transport(), "Dora");
    const Player eli(lock.transport(), "Eli");
    const std::string secret = dora.token.substr(0, dora.token.find('.'));
    const std::vector<std::pair<std::string, Members>> actions{
        {"partida_usuario", {{"idJugador2", eli.id}, {"idioma", "en"}}},
        {"toma_jugada", {{"idPartida", 1}}},
        {"modificar_clave_con_clave", {{"pass", Player::PASSWORD}, {"passNuevo", "new"}}},
        {"datos_principal", {}},
        {"dame_preguntas_duelo",
         {{"idJugador2", eli.id}, {"nombreContrincante", "Eli"}, {"tipo", 2}, {"idioma", "es"}}},
        {"obtener_estadis_totales", {}},
    };

    // Eli's request holds the lock for as long as the function runs, so an answer that comes
    // inside it was given without the lock.
    lock.whileHeld(eli.request("accion_token"), [&] {
        // The result is dropped on purpose: the call puts the sign-ups above behind it, and the
        // one at the end then speaks of the refusals alone.
        lock.keptAny();
        // Four tokens with six actions each make 24 requests, less the one that is skipped because
        // it would be allowed.
        for (const std::string& token : Texts{eli.token, "0" + dora.token, secret, ""})
            for (const auto& [action, members] : actions) {
                // Another's token is good for asking about anyone.
                if (token == eli.token && action == "obtener_estadis_totales")
                    continue;
                // A copy, so that dora keeps her own token for the next round.
                Player sender = dora;
                sender.token = token;
                // Empty when no answer came while the lock was held, which the ASSERT below
                // reports as waiting.
                const std::optional<std::string> answer = lock.answeredAtOnce(sender.request(action, members));
                ASSERT_TRUE(answer) << action << " with " << token << " waited for the lock";
                EXPECT_EQ(Json(*answer).verdict(), "old_token") << action << " with " << token;
            }
        EXPECT_FALSE(lock.keptAny()) << "a refusal wrote";
    });
}

TEST_F(AccountTest, AStampMayRunAheadButAForgedOneCannotLockTheAccount) {
    // The + 1 keeps the dot, so a stamp can be put straight behind it.
    const std::string secret = ana.token.substr(0, ana.token.find('.') + 1);
    // A stamp of 2 to the power of 60, with the right secret in front. Had it been taken up, the
    // 5000 below would lie far behind it.
    ana.token = secret + std::to_string(std::int64_t{1} << 60);
    EXPECT_EQ(ana.attempt("datos_principal").verdict(), "old_token");

    // Further on than any stamp given out so far, and still accepted. The server counts on from
    // there, to 5001.
    ana.token = secret + "5000";
    ana.send("obtener_estadis_totales");
    EXPECT_EQ(ana.token, secret + "5001");
}

TEST_F(AccountTest, ARepeatCountsOnceAlsoWhenOtherRequestsComeBetween) {
    // Kept as text, so that the second post is the same request to the last character, stamp
    // included.
    const std::string invitation = ana.request("partida_usuario", {{"idJugador2", ben.id}, {"idioma", "en"}});
    const std::string first = ana.post(invitation)["idPartida"].text();
    ana.send("crear_partida_3r", {{"idJugador2", ben.id}, {"idioma", "en"}});

    EXPECT_EQ(ana.post(invitation)["idPartida"].text(), first);
    // One from the invitation and one from the request between. A repeat that counted would make
    // three.
    EXPECT_EQ(ben.lists()["listaJugadasPendientes"].size(), 2);
}

TEST_F(AccountTest, EveryAnswerRaisesTheStampButARefusalOrAListWhichApplyNothing) {
    // Reads the number behind the dot of the token that ana holds at the moment of the call.
    const auto stamp = [&] { return std::stoll(ana.token.substr(ana.token.find('.') + 1)); };
    const std::string old = ana.request("accion_token");
    // The three texts are made before the loop begins, so they carry the same early stamp. The
    // last is a plain repeat of the first, and its answer raises the stamp as well.
    for (const std::string& request : {old, ana.request("obtener_estadis_totales"), old}) {
        const auto before = stamp();
        ana.post(request);
        EXPECT_GT(stamp(), before) << request;
    }
    // The client goes on with the token that it has.
    const auto before = stamp();
    // The server refuses this action, and a refusal brings no new token.
    EXPECT_FALSE(ana.post(ana.request("ding"))["newToken"].exists());
    for (const char* list : {"datos_principal", "listar_amigos"})
        EXPECT_FALSE(ana.send(list)["newToken"].exists()) << list;
    EXPECT_EQ(stamp(), before);
    // After the refusal and the two lists the token she kept is still good.
    EXPECT_EQ(ana.attempt("accion_token").verdict(), "ok");
}

TEST_F(AccountTest, OtherRequestsGoOnWhileAPasswordIsHashed) {
    GameServer::Options strong = options();
    // Cheap hashes would be over too soon for a list to fall within one.
    strong.cheapPasswords = false;
    strong.newAccountsPerAddress = 0;
    GameServer slow(strong);
    Player reader([&](const std::string& request) { return slow.handle(request); });
    // A list applies nothing, so the same text can be sent again and again without its stamp
    // growing stale.
    const std::string list = reader.request("datos_principal");

    // A list is answered while a hash is under way when the hash had begun before the list was asked for and has not
    // ended once it is answered: each sign-up hashes once, so the work seen at both ends is the same. Under the lock,
    // the hash would be over before any list could be answered. A reader held up for a whole hash sees nothing, so
    // a few sign-ups are given the chance.
    bool answeredWhileHashing = false;
    for (int signUp = 0; signUp < 20 && !answeredWhileHashing; ++signUp) {
        std::atomic<bool> signingUp = true;
        std::jthread other([&] {
            // answeredWhileHashing needs no atomic: this thread writes it, and the test reads it
            // after the thread has been joined at the end of the round.
            while (signingUp && !answeredWhileHashing) {
                const bool begun = slow.passwordWorkUnderWay() > 0;
                const bool answered = Json(slow.handle(list)).verdict() == "ok";
                answeredWhileHashing = begun && answered && slow.passwordWorkUnderWay() > 0;
            }
        });
        const Player newcomer([&](const std::string& request) { return slow.handle(request); },
                              fmt::format("Newcomer{}", signUp));
        // Has to happen before the round ends, because other is joined there and would go on
        // asking for lists.
        signingUp = false;
    }
    EXPECT_TRUE(answeredWhileHashing) << "no list was answered while a password was hashed";
}

TEST_F(AccountTest, SignUpsBeyondTheFewThatMayWaitForAHashAreTurnedAway) {
    GameServer::Options strong = options();
    strong.cheapPasswords = false;
    GameServer slow(strong);
    // Made in full beforehand, so that each thread writes its own element and nothing moves while
    // they run.
    std::vector<std::string> verdicts(96);
    {
        // The inner block is there for its end, where the threads are joined. After it the
        // verdicts are complete.
        std::vector<std::jthread> burst;
        for (std::size_t i = 0; i < verdicts.size(); ++i)
            burst.emplace_back([&, i] {
                const std::string request =
                    fmt::format(R"({{"accion":"crear_usuario_sin_correo","nombre":"Mob{}","pass":"x"}})", i);
                // Each request has an address of its own, so no refusal here comes from the
                // allowance of a single address.
                verdicts[i] = Json(slow.handle(request, "192.0.2." + std::to_string(i))).verdict();
            });
    }
    // How many get through depends on the timing. What is fixed is that some do, some do not, and
    // no other verdict turns up.
    EXPECT_THAT(verdicts, testing::Contains("ok"));
    EXPECT_THAT(verdicts, testing::Contains("srv_demasiados_intentos"));
    EXPECT_THAT(verdicts, testing::Each(testing::AnyOf("ok", "srv_demasiados_intentos")));
}

TEST_F(AccountTest, OneAddressThatKeepsSigningUpTurnsNobodyElseAway) {
    GameServer::Options strong = options();
    strong.cheapPasswords = false;
    // Takes the allowance per address away. With it the one address would soon be stopped by that
    // limit, and never press on the hashing.
    strong.newAccountsPerAddress = 0;
    GameServer slow(strong);
    std::atomic<bool> attacking = true;
    std::atomic<int> sent = 0;
    {
        std::vector<std::jthread> mob;
        for (int thread = 0; thread < 8; ++thread)
            mob.emplace_back([&] {
                // The threads ignore the verdicts and send again at once, so up to eight sign-ups
                // from one address are in the server at a time.
                while (attacking) {
                    const std::string request =
                        fmt::format(R"({{"accion":"crear_usuario_sin_correo","nombre":"Mob{}","pass":"x"}})", ++sent);
                    slow.handle(request, "192.0.2.66");
                }
            });
        // Sixteen requests have been numbered by then, two for each thread on average, so the
        // crowd is under way before the others arrive.
        while (sent < 16)
            std::this_thread::yield();
        for (int i = 0; i < 4; ++i) {
            const std::string request =
                fmt::format(R"({{"accion":"crear_usuario_sin_correo","nombre":"Honest{}","pass":"x"}})", i);
            // An ASSERT would return from here with the flag still set, and the threads joined on
            // the way out would never end.
            EXPECT_EQ(Json(slow.handle(request, "198.51.100." + std::to_string(i))).verdict(), "ok") << i;
        }
        // Must come before the end of the block, which waits for the threads.
        attacking = false;
    }
}

TEST_F(AccountTest, SignUpsFromManyAddressesTurnNoSignInAway) {
    GameServer::Options strong = options();
    strong.cheapPasswords = false;
    strong.newAccountsPerAddress = 0;
    GameServer slow(strong);
    // Signed up before the crowd starts, because the test is about signing in and not about
    // opening accounts.
    const Player dora([&](const std::string& request) { return slow.handle(request); }, "Dora");
    std::atomic<bool> attacking = true;
    std::atomic<int> sent = 0;
    {
        std::vector<std::jthread> mob;
        for (int thread = 0; thread < 8; ++thread)
            mob.emplace_back([&] {
                while (attacking) {
                    // The number goes into the name and twice into the address, and a second look
                    // at sent might find another thread's.
                    const int i = ++sent;
                    const std::string request =
                        fmt::format(R"({{"accion":"crear_usuario_sin_correo","nombre":"Mob{}","pass":"x"}})", i);
                    slow.handle(request, fmt::format("192.0.{}.{}", i / 250 % 250, i % 250 + 1));
                }
            });
        while (sent < 16)
            std::this_thread::yield();
        const std::string signIn = fmt::format(R"({{"accion":"login","nombre":"Dora","pass":"{}"}})", Player::PASSWORD);
        // Not one of the six may be refused, although a crowd of sign-ups may see refusals among
        // its own.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Json(slow.handle(signIn, "198.51.100." + std::to_string(i))).verdict(), "ok") << i;
        attacking = false;
    }
}

TEST_F(AccountTest, AccountsOutliveTheServerInAPrivateFileWithoutSecrets) {
    const support::TempFolder folder;
    const std::string path = folder.file("server.db");
    std::optional<GameServer> running(options(path));
    Player dora([&](const std::string& request) { return running->handle(request); }, "Dora");
    // emplace destroys the first server before it makes the second, so the two never have the file
    // open together.
    running.emplace(options(path));
    EXPECT_EQ(dora.attempt("datos_principal").verdict(), "ok");
    // Closes the database, so that what it holds is in the file before the file is read.
    running.reset();

    std::stringstream file;
    file << std::ifstream(path).rdbuf();
    // The name must be there, or the searches below would also succeed on an empty file.
    EXPECT_NE(file.str().find("Dora"), std::string::npos);
    EXPECT_EQ(file.str().find(Player::PASSWORD), std::string::npos);
    // Looks for the beginning of the token, not the whole, because the stamp at its end is a
    // changing number and not the secret.
    EXPECT_EQ(file.str().find(dora.token.substr(0, 32)), std::string::npos);
    using std::filesystem::perms;
    // An exact comparison: a right for the group or for others would fail it, and so would one to
    // execute.
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);
}

} // namespace
} // namespace server
