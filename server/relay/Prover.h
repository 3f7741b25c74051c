#pragma once

// Proves the accounts of hellos on a thread of its own, so that the relay's thread never waits for the accounts,
// and in turns by origin and by account, so that a flood of hellos holds up only its own.

#include "rooms/wire/Messages.h"
#include "server/relay/Accounts.h"
#include "server/relay/FairQueue.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace server::relay {

class Prover {
public:
    /// Called on the prover's thread with the account's name, or none when the proof fails; what it holds is dropped
    /// there afterwards, unless it hands it on.
    using Verdict = std::function<void(std::optional<std::string> accountName)>;

    explicit Prover(IdentifyAccount identify);
    /// The hellos still waiting get no verdict.
    ~Prover();

    void prove(const std::string& origin, const rooms::wire::Hello& hello, const std::string& nonce, Verdict verdict);

private:
    struct Job {
        std::int64_t account = 0;
        std::string token;
        std::string nonce;
        std::string proof;
        Verdict verdict;
    };

    void run(const std::stop_token& stop);

    const IdentifyAccount identify_;
    std::mutex mutex_;
    std::condition_variable_any waiting_;
    FairQueue<Job> queue_;
    std::jthread thread_;
};

} // namespace server::relay
