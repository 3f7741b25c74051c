#include "server/GameServer.h"

#include "rooms/wire/Proof.h"
#include "server/Askers.h"
#include "server/FairLine.h"
#include "server/Referee.h"
#include "server/actions/Actions.h"
#include "server/actions/Call.h"

#include <fmt/core.h>

#include <mutex>

namespace server {
namespace {

/// Makes the client keep its request and post it again, where a refusal would make it drop the request.
constexpr std::string_view TRY_AGAIN = "ERROR_CONEXION";
/// A token runs ahead of its account after a power cut or a restored backup. Without a bound, one forged stamp could
/// use up all that are left and lock the account for good.
constexpr Stamp MAX_STAMP_LEAD = 1'000'000;
/// How many times a request may let go of the lock to work on its passwords.
constexpr int MOST_PASSWORD_ROUNDS = 8;
/// The rank of a list of an account that asked for one lately.
constexpr int ASKING_AGAIN = 1;
/// Lists are built outside the lock, each on a connection of its own that only reads, this many at once in all and
/// one at a time for each account and each address. The others wait for their turn, a few of them, and are told to
/// try again beyond those. One turn is kept for accounts that have not asked lately, and they go first, so that a
/// player who looks now and then never waits behind the long lists of accounts that ask without a pause. More turns
/// at once would only give those accounts more of the machine.
constexpr FairLine::Bounds LIST_BUILDING{
    .atOnce = 3, .waiting = 3, .waitingWithOneKey = 2, .atOnceWithOneKey = 1, .kept = 1, .keptBelowRank = ASKING_AGAIN};

std::string accountKey(UserId id) {
    return fmt::format("account {}", id);
}

bool answersOnce(Access access) {
    return access == Access::PlayerOnce || access == Access::PlayerRelayed;
}

std::string refusal(std::string_view message) {
    Answer answer(false);
    answer.text("mensaje", message);
    return answer.finish();
}

/// A token is digits, letters and a dot, so it needs no escaping.
std::string withNewToken(std::string answer, const Token& token) {
    answer.pop_back();
    return fmt::format(R"({},"newToken":"{}"}})", answer, token.text());
}

/// The account whose token it is, if the request may be sent with it: one that names that account as its sender,
/// unless it asks about any player. A request that names nobody is refused as bad.
std::optional<User> ownerOf(const World& world, const Action& action, const Request& request, const Token& token) {
    std::optional<User> owner = world.users.findByToken(digestOf(token.secret));
    if (!owner || token.stamp - owner->stamp > MAX_STAMP_LEAD)
        return std::nullopt;
    if (action.access != Access::AboutAnyPlayer && request.id("idUsuario") != owner->id)
        return std::nullopt;
    return owner;
}

/// The account whose token it is, as `ownerOf` finds it, or a refusal for a bad token.
User callerOf(const World& world, const Action& action, const Request& request, const Token& token) {
    std::optional<User> owner = ownerOf(world, action, request, token);
    require(owner.has_value(), Reason::BadToken);
    return std::move(*owner);
}

} // namespace

class GameServer::Impl {
public:
    explicit Impl(const Options& options)
        : clock_(options.clock), cheapPasswords_(options.cheapPasswords), world_(options) {
        // A database in memory is seen by its own connection alone.
        if (options.databasePath.empty())
            return;
        for (int i = 0; i < LIST_BUILDING.atOnce; ++i)
            idleReaders_.push_back(std::make_unique<World>(options, world_));
        tokenReader_ = std::make_unique<World>(options, world_);
        rehearsals_ = std::make_unique<World>(options, world_);
        tokens_ = std::make_unique<Tokens>(options.databasePath);
    }

    std::string handle(std::string_view body, std::string_view from) {
        require(body.size() <= MAX_REQUEST_BYTES, Reason::BadRequest);
        const Request request(body);
        const Action& action = findAction(request.text("accion"));
        const std::optional<Caller> caller = callerBeforeTheLock(action, request);
        if (overItsBound(action, body, caller))
            return refusal(Refusal(Reason::TooMuchKept).what());
        if (action.admission.line == Work::Lists && caller)
            return serveList(action, request, from, *caller);
        PasswordWork passwords(passwordLine_, cheapPasswords_, action.admission.line == Work::Passwords, from);
        if (passwords.rehearsing() && rehearsals_)
            if (std::optional<std::string> refused =
                    rehearseBeforeTheLock(action, request, body, from, passwords, caller))
                return *refused;
        // Another request may change the password between one round and the next, but not for ever.
        for (int round = 0; round < MOST_PASSWORD_ROUNDS; ++round) {
            try {
                std::string answer = serve(action, request, body, from, passwords);
                if (!passwords.rehearsing())
                    return answer;
                passwords.endRehearsal();
            } catch (const PasswordWork::Pending&) {
                passwords.work();
            }
        }
        throw std::runtime_error("the passwords of a request kept changing");
    }

    std::optional<int> accountOf(std::string_view text) {
        const std::optional<Token> token = Token::tryParse(text);
        if (!token)
            return std::nullopt;
        const std::optional<User> owner =
            readTokens([&](World& world) { return world.users.findByToken(digestOf(token->secret)); });
        return owner ? std::optional(owner->id) : std::nullopt;
    }

    int passwordWorkUnderWay() { return passwordLine_.running(); }

    // The one token named is looked up, on the relay's own connection that only reads where there is a file, and the
    // proof is checked outside any lock.
    std::optional<std::string> accountName(std::int64_t account, std::string_view tokenId, std::string_view nonce,
                                           std::string_view proof) {
        if (account <= 0 || account > std::numeric_limits<UserId>::max())
            return std::nullopt;
        std::vector<std::string> digests;
        std::optional<User> user;
        const auto lookUp = [&](const UserStore& users) {
            user = users.find(static_cast<UserId>(account));
            if (user)
                digests = users.tokenDigests(user->id, tokenId);
        };
        if (tokens_) {
            const std::scoped_lock lock(tokensMutex_);
            tokens_->database.reading([&] { lookUp(tokens_->users); });
        } else {
            const std::scoped_lock lock(mutex_);
            lookUp(world_.users);
        }
        if (!user)
            return std::nullopt;
        for (const std::string& digest : digests) {
            if (rooms::wire::sameProof(rooms::wire::proofOf(digest, nonce), proof))
                return user->name;
        }
        return std::nullopt;
    }

private:
    /// A rehearsal keeps nothing: it only finds out what the passwords need.
    struct Rehearsed {};

    /// Who sent the request, as the connection that reads tokens knows it before the lock.
    struct Caller {
        Token token;
        User user;
        /// An older server's token, which its first use makes the newest, a write.
        bool carried = false;
    };

    /// The owner of the request's token, found on the connection that reads tokens. A token that is unknown, or not
    /// that of the account that the request names, is refused here, so that a stream of them takes no lock and writes
    /// nothing. Nobody is found for a request that needs no token, nor where the database is in memory: there the
    /// token is checked under the lock alone.
    std::optional<Caller> callerBeforeTheLock(const Action& action, const Request& request) {
        if (!tokenReader_ || action.access == Access::Anyone)
            return std::nullopt;
        const std::optional<Token> token = Token::tryParse(request.has("token") ? request.text("token") : "");
        require(token.has_value(), Reason::BadToken);
        std::optional<Caller> caller = readTokens([&](World& world) -> std::optional<Caller> {
            std::optional<User> owner = ownerOf(world, action, request, *token);
            if (!owner)
                return std::nullopt;
            return Caller{*token, std::move(*owner), world.users.isCarried(digestOf(token->secret))};
        });
        require(caller.has_value(), Reason::BadToken);
        return caller;
    }

    /// Builds the list outside the lock, in its turn, on a connection that only reads what was last kept. A list
    /// applies nothing, so it renews no token. It takes the lock only when the referee has something due, which is
    /// done first so that the list shows it, or when its token is an older server's, to keep it in use; it waits for
    /// the lock then like any other request, before its turn, so that the turns go to building lists. A list turned
    /// away for want of a turn has written nothing of its own.
    std::string serveList(const Action& action, const Request& request, std::string_view from, const Caller& caller) {
        const auto isDue = [&](World& world) {
            world.now = std::chrono::floor<std::chrono::seconds>(clock_());
            return isAnythingDue(world);
        };
        if (caller.carried || readTokens(isDue))
            if (std::optional<std::string> refused = catchUpBefore(action, request, caller.token))
                return *refused;

        const bool again = askers_.askedAgain(caller.user.id, Askers::Clock::now());
        FairLine::Place place{.keys = {accountKey(caller.user.id)}, .rank = again ? ASKING_AGAIN : 0};
        if (!from.empty())
            place.keys.emplace_back(from);
        const FairLine::Turn turn = lists_.enter(place);
        if (!turn)
            return refusal(TRY_AGAIN);

        const Borrowed reader(*this);
        World& world = *reader.world;
        world.now = std::chrono::floor<std::chrono::seconds>(clock_());
        world.actor = caller.user.id;
        Token token = caller.token;
        PasswordWork none(passwordLine_, cheapPasswords_, false, from);
        std::string answer;
        try {
            world.database.reading([&] { answer = run(world, action, request, {caller.user, token, from, none}); });
        } catch (const Refusal& refused) {
            answer = refusal(refused.what());
        }
        return answer;
    }

    /// Does under the lock what a list needs done before it: the referee's due work, and keeping the token in use. The
    /// refusal, if the token is no longer valid.
    std::optional<std::string> catchUpBefore(const Action& action, const Request& request, const Token& token) {
        const std::scoped_lock lock(mutex_);
        world_.now = std::chrono::floor<std::chrono::seconds>(clock_());
        world_.actor = NOBODY;
        std::string refusedAnswer;
        bool refused = false;
        world_.database.atomically([&] {
            catchUp(world_);
            refusedAnswer = attempt(refused, [&] {
                authenticate(action, request, token);
                return std::string();
            });
        });
        return refused ? std::optional(std::move(refusedAnswer)) : std::nullopt;
    }

    /// Whether the request would pile up more than its account may hold, found on the connection that reads tokens so
    /// that a stream of such requests takes no lock and writes nothing. The action checks again under the lock, for
    /// what may have changed meanwhile; a resend of a request that was answered gets its answer again.
    bool overItsBound(const Action& action, std::string_view body, const std::optional<Caller>& caller) {
        const Pile pile = action.admission.pile;
        if (!caller || !isCountedByAccount(pile))
            return false;
        return readTokens([&](World& world) {
            const UserId owner = caller->user.id;
            return !world.users.receipt(owner, digestOf(body)) && heldBy(world, owner, pile) >= boundOf(pile);
        });
    }

    /// Rehearses a request that checks or makes a password on a connection of its own that only reads, without the
    /// lock, and does its password work from there, in its turn: no such action writes before it meets its password. So
    /// a request refused before its password (a paced guess, a bad token, an address that has opened all its accounts),
    /// or turned away by the password line, has taken no lock and written nothing. One that has done its work rehearses
    /// again under the lock, for what may have changed meanwhile, and runs. The caller is the one that the token reader
    /// found. Gives the answer of a request refused here.
    std::optional<std::string> rehearseBeforeTheLock(const Action& action, const Request& request,
                                                     std::string_view body, std::string_view from,
                                                     PasswordWork& passwords, const std::optional<Caller>& caller) {
        try {
            const std::scoped_lock lock(rehearsalsMutex_);
            World& world = *rehearsals_;
            world.now = std::chrono::floor<std::chrono::seconds>(clock_());
            Token token = caller ? caller->token : Token();
            const User user = caller ? caller->user : User();
            world.actor = user.id;
            world.database.reading([&] {
                // A request that was answered gets its answer again under the lock, with no password work.
                if (!answersOnce(action.access) || !world.users.receipt(user.id, digestOf(body)))
                    run(world, action, request, {user, token, from, passwords});
            });
        } catch (const Refusal& refused) {
            return refusal(refused.what());
        } catch (const PasswordWork::Pending&) {
            // A request that the line turns away is refused from here.
            passwords.work();
        }
        return std::nullopt;
    }

    /// Reads tokens on a connection of their own that only reads, so that no write under the lock holds them up; in
    /// memory, where there is none, on the world under the lock.
    template <typename Read>
    std::invoke_result_t<const Read&, World&> readTokens(const Read& read) {
        if (!tokenReader_) {
            const std::scoped_lock lock(mutex_);
            return read(world_);
        }
        const std::scoped_lock lock(tokenReaderMutex_);
        std::invoke_result_t<const Read&, World&> result;
        tokenReader_->database.reading([&] { result = read(*tokenReader_); });
        return result;
    }

    /// A world that only reads, for as long as a list takes. There is one for every turn of the line.
    struct Borrowed {
        explicit Borrowed(Impl& impl) : impl(impl) {
            const std::scoped_lock lock(impl.readersMutex_);
            world = std::move(impl.idleReaders_.back());
            impl.idleReaders_.pop_back();
        }
        Borrowed(const Borrowed&) = delete;
        Borrowed& operator=(const Borrowed&) = delete;
        ~Borrowed() {
            const std::scoped_lock lock(impl.readersMutex_);
            impl.idleReaders_.push_back(std::move(world));
        }

        Impl& impl;
        std::unique_ptr<World> world;
    };

    std::string serve(const Action& action, const Request& request, std::string_view body, std::string_view from,
                      PasswordWork& passwords) {
        const std::scoped_lock lock(mutex_);
        world_.now = std::chrono::floor<std::chrono::seconds>(clock_());
        world_.actor = NOBODY;
        Token token;
        User caller;
        std::string answer;
        bool refused = false;
        const auto act = [&] {
            answer = attempt(refused, [&] {
                if (action.access != Access::Anyone) {
                    token = Token::parse(request.has("token") ? request.text("token") : "");
                    caller = authenticate(action, request, token);
                    world_.actor = caller.id;
                }
                const Circumstances circumstances{caller, token, from, passwords};
                return answersOnce(action.access) ? runOnce(action, request, circumstances, digestOf(body))
                                                  : run(world_, action, request, circumstances);
            });
        };
        if (passwords.rehearsing()) {
            try {
                world_.database.atomically([&] {
                    act();
                    throw Rehearsed{};
                });
            } catch (const Rehearsed&) {
            }
            return answer;
        }
        world_.database.atomically([&] {
            catchUp(world_);
            act();
        });
        // A refusal renews no token, so that it writes nothing, and nor does a list, which applies nothing; the client
        // goes on with the token that it has.
        if (caller.id == NOBODY || action.access == Access::PlayerRelayed || refused ||
            action.admission.line == Work::Lists)
            return answer;
        return withNewToken(std::move(answer), renew(token, caller.id));
    }

    /// A refusal undoes the step and becomes its answer.
    std::string attempt(bool& refused, const std::function<std::string()>& step) {
        try {
            std::string answer;
            world_.database.atomically([&] { answer = step(); });
            refused = false;
            return answer;
        } catch (const Refusal& refusedAs) {
            refused = true;
            return refusal(refusedAs.what());
        }
    }

    User authenticate(const Action& action, const Request& request, const Token& token) {
        User owner = callerOf(world_, action, request, token);
        world_.users.keepInUse(digestOf(token.secret));
        return owner;
    }

    /// Requests that only read should not wait for the disk, and a lost stamp is made good by the next one shown.
    Token renew(Token token, UserId owner) {
        world_.database.atomically([&] { token.stamp = world_.users.nextStamp(owner, token.stamp); },
                                   Database::Sync::Later);
        return token;
    }

    /// What a call knows besides its request.
    struct Circumstances {
        const User& caller;
        Token& token;
        std::string_view from;
        PasswordWork& passwords;
    };

    std::string runOnce(const Action& action, const Request& request, const Circumstances& circumstances,
                        std::string_view digest) {
        const UserId caller = circumstances.caller.id;
        if (std::optional<std::string> earlier = world_.users.receipt(caller, digest))
            return *earlier;
        std::string answer = run(world_, action, request, circumstances);
        world_.users.keepReceipt(caller, digest, answer);
        return answer;
    }

    std::string run(World& world, const Action& action, const Request& request, const Circumstances& circumstances) {
        Answer answer(true);
        Call call{world,
                  request,
                  answer,
                  circumstances.caller,
                  circumstances.token,
                  circumstances.from,
                  circumstances.passwords};
        action.handler(call);
        return answer.finish();
    }

    std::function<std::chrono::system_clock::time_point()> clock_;
    const bool cheapPasswords_;
    std::mutex mutex_;
    World world_;
    FairLine passwordLine_{PasswordWork::LINE};
    FairLine lists_{LIST_BUILDING};
    /// When each account last asked for a list, of those that asked lately.
    Askers askers_;
    std::mutex readersMutex_;
    std::vector<std::unique_ptr<World>> idleReaders_;
    /// The tokens as requests read them before the lock: the caller, a bound, whether a list has anything due.
    std::mutex tokenReaderMutex_;
    std::unique_ptr<World> tokenReader_;
    /// The password requests' rehearsals before the lock, apart from the tokens' reader, so that a flood of sign-ups or
    /// guesses holds up no other request's look at its token.
    std::mutex rehearsalsMutex_;
    std::unique_ptr<World> rehearsals_;

    /// The accounts as the relay reads them, on a connection apart from the requests' reader and lock, so that no flood
    /// of requests holds up a hello.
    struct Tokens {
        explicit Tokens(const std::string& path) : database(path, Database::Opening::ReadOnly) {}
        Database database;
        UserStore users{database};
    };
    std::mutex tokensMutex_;
    std::unique_ptr<Tokens> tokens_;
};

GameServer::GameServer(const Options& options) try : impl_(std::make_unique<Impl>(options)) {
} catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("cannot use the database {}: {}", options.databasePath, error.what()));
}

GameServer::~GameServer() = default;

std::optional<std::string> GameServer::accountName(std::int64_t account, std::string_view tokenId,
                                                   std::string_view nonce, std::string_view proof) {
    return impl_->accountName(account, tokenId, nonce, proof);
}

std::optional<int> GameServer::accountOf(std::string_view token) {
    return impl_->accountOf(token);
}

int GameServer::passwordWorkUnderWay() {
    return impl_->passwordWorkUnderWay();
}

std::string GameServer::handle(std::string_view body, std::string_view from) {
    try {
        return impl_->handle(body, from);
    } catch (const Refusal& refused) {
        return refusal(refused.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "The server failed a request: {}\n", error.what());
        return refusal(TRY_AGAIN);
    }
}

std::string_view gameVersion() {
    return KWIZENDOR_VERSION;
}

} // namespace server
