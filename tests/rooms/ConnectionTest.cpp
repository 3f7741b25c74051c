// A link's life on the relay's thread, with this test's thread as the relay's and a prover of its own.

#include "rooms/wire/Codec.h"
#include "server/relay/Connection.h"
#include "server/relay/Switchboard.h"

#include <asio/io_context.hpp>
#include <asio/write.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace server::relay {
namespace {

using asio::ip::tcp;
using namespace std::literals;

// However long the proof takes and whatever closed the link meanwhile, the link ends where its budget and its
// rooms are kept: on the relay's thread, never on the prover's.
TEST(RelayLink, ALinkClosedWhileItsProofWaitsEndsOnTheRelaysThread) {
    Switchboard switchboard(
        {.appId = "game", .identify = [](std::int64_t, std::string_view, std::string_view, std::string_view) {
             return std::optional<std::string>("ana");
         }});
    std::optional<Prover::Verdict> verdict;
    Links links{.backlogs = Budget(1 << 20),
                .prove = [&verdict](const std::string&, const wire::Hello&, const std::string&, Prover::Verdict given) {
                    verdict = std::move(given);
                }};

    asio::io_context context;
    tcp::acceptor acceptor(context, {asio::ip::address_v4::loopback(), 0});
    tcp::socket client(context);
    client.connect(acceptor.local_endpoint());
    auto link = std::make_shared<Connection>(acceptor.accept(), "127.0.0.1", switchboard, links);
    link->start();
    asio::write(client, asio::buffer(wire::encodeRequest(wire::Hello{
                            .appId = "game", .appVersion = "1.0", .account = 7, .token = "t", .proof = "p"})));
    for (const auto until = std::chrono::steady_clock::now() + 5s;
         !verdict && std::chrono::steady_clock::now() < until;)
        context.run_one_for(10ms);
    ASSERT_TRUE(verdict) << "the hello never reached the prover";

    // Pushed out by a newcomer while the proof waits: only the proof holds the link now.
    const std::weak_ptr<Connection> held = link;
    link->makeWay();
    link.reset();
    // The loop stops whenever it runs out of work, as it did once the hello was handed on.
    context.restart();
    context.poll();
    ASSERT_FALSE(held.expired());

    std::thread([&verdict] { (*verdict)(std::nullopt); }).join();
    EXPECT_FALSE(held.expired()) << "the link ended on the prover's thread";
    context.restart();
    context.poll();
    EXPECT_TRUE(held.expired()) << "the prover's verdict, dropped on its own thread, would end the link there";
    std::thread([&verdict] { verdict.reset(); }).join();
}

} // namespace
} // namespace server::relay
