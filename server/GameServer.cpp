#include "server/GameServer.h"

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

} // namespace

class GameServer::Impl {
public:
    explicit Impl(const Options& options) : clock_(options.clock), world_(options) {}

    std::string handle(std::string_view body) {
        require(body.size() <= MAX_REQUEST_BYTES, Reason::BadRequest);
        const Request request(body);
        const Action& action = findAction(request.text("accion"));

        const std::scoped_lock lock(mutex_);
        world_.now = std::chrono::floor<std::chrono::seconds>(clock_());
        world_.actor = NOBODY;
        Token token;
        User caller;
        std::string answer;
        world_.database.atomically([&] {
            catchUp(world_);
            answer = attempt([&] {
                if (action.access != Access::Anyone) {
                    token = Token::parse(request.has("token") ? request.text("token") : "");
                    caller = authenticate(action, request, token);
                    world_.actor = caller.id;
                }
                return answersOnce(action.access) ? runOnce(action, request, caller, token, digestOf(body))
                                                  : run(action, request, caller, token);
            });
        });
        if (caller.id == NOBODY || action.access == Access::PlayerRelayed)
            return answer;
        return withNewToken(std::move(answer), renew(token, caller.id));
    }

private:
    /// A refusal undoes the step and becomes its answer.
    std::string attempt(const std::function<std::string()>& step) {
        try {
            std::string answer;
            world_.database.atomically([&] { answer = step(); });
            return answer;
        } catch (const Refusal& refused) {
            return refusal(refused.what());
        }
    }

    User authenticate(const Action& action, const Request& request, const Token& token) const {
        std::optional<User> owner = world_.users.findByToken(digestOf(token.secret));
        require(owner && (action.access == Access::AboutAnyPlayer || request.id("idUsuario") == owner->id),
                Reason::BadToken);
        require(token.stamp - owner->stamp <= MAX_STAMP_LEAD, Reason::BadToken);
        return std::move(*owner);
    }

    /// Requests that only read should not wait for the disk, and a lost stamp is made good by the next one shown.
    Token renew(Token token, UserId owner) {
        world_.database.atomically([&] { token.stamp = world_.users.nextStamp(owner, token.stamp); },
                                   Database::Sync::Later);
        return token;
    }

    std::string runOnce(const Action& action, const Request& request, const User& caller, const Token& token,
                        std::string_view digest) {
        if (std::optional<std::string> earlier = world_.users.receipt(caller.id, digest))
            return *earlier;
        std::string answer = run(action, request, caller, token);
        world_.users.keepReceipt(caller.id, digest, answer);
        return answer;
    }

    std::string run(const Action& action, const Request& request, const User& caller, const Token& token) {
        Answer answer(true);
        Call call{world_, request, answer, caller, token};
        action.handler(call);
        return answer.finish();
    }

    std::function<std::chrono::system_clock::time_point()> clock_;
    std::mutex mutex_;
    World world_;
};

GameServer::GameServer(const Options& options) try : impl_(std::make_unique<Impl>(options)) {
} catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("cannot use the database {}: {}", options.databasePath, error.what()));
}

GameServer::~GameServer() = default;

std::string GameServer::handle(std::string_view body) {
    try {
        return impl_->handle(body);
    } catch (const Refusal& refused) {
        return refusal(refused.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "The server failed a request: {}\n", error.what());
        return refusal(TRY_AGAIN);
    }
}

} // namespace server
