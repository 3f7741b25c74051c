/*
 * Takes hellos into a queue and answers them one at a time on the thread that the constructor
 * starts. The mutex guards the queue alone and is let go before a job is worked on, so callers do
 * not wait for an identification.
 */
#include "server/relay/Prover.h"

#include <fmt/core.h>

namespace server::relay {

Prover::Prover(IdentifyAccount identify)
    : identify_(std::move(identify)), thread_([this](const std::stop_token& stop) { run(stop); }) {}

Prover::~Prover() {
    thread_.request_stop();
    thread_.join();
}

void Prover::prove(const std::string& origin, const rooms::wire::Hello& hello, const std::string& nonce,
                   Verdict verdict) {
    {
        const std::scoped_lock lock(mutex_);
        queue_.push(origin, hello.account, {hello.account, hello.token, nonce, hello.proof, std::move(verdict)});
    }
    waiting_.notify_one();
}

void Prover::run(const std::stop_token& stop) {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            if (!waiting_.wait(lock, stop, [this] { return !queue_.empty(); }))
                return;
            job = queue_.pop();
        }
        // Stays empty when the identification throws, so the verdict is the same as for a failed
        // proof and is still given.
        std::optional<std::string> name;
        try {
            name = identify_(job.account, job.token, job.nonce, job.proof);
        } catch (const std::exception& error) {
            // Accounts that cannot be read prove nobody; the client may try again.
            fmt::print(stderr, "The relay failed to prove a hello: {}\n", error.what());
        }
        job.verdict(std::move(name));
    }
}

} // namespace server::relay
