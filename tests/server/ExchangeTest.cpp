#include "server/HostileClients.h"
#include "server/http/Exchange.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace server::http {
namespace {

using namespace std::chrono_literals;

// A request that arrives whole as its deadline passes, both seen in one turn of the connection's thread: the deadline
// has already fired when the request is taken, and must not then close the connection under its answer.
TEST(ExchangeTest, ARequestTakenAsItsDeadlinePassesIsAnsweredOrNotTakenAtAll) {
    for (int round = 0; round < 5; ++round) {
        asio::io_context io;
        asio::thread_pool workers(1);
        std::atomic<int> answered = 0;
        Service service{.answer =
                                  [&](std::string_view, std::string_view) {
                                      ++answered;
                                      return std::string(R"({"correcto":"true"})");
                                  },
                              .pool = workers,
                              .requestDeadline = 20ms};
        asio::ip::tcp::acceptor listener(io, {asio::ip::make_address("127.0.0.1"), 0});
        RawSocket client(listener.local_endpoint().port());
        auto exchange =
            std::make_shared<StreamExchange<asio::ip::tcp::socket>>(listener.accept(), "127.0.0.1", service);
        exchange->start();
        ASSERT_TRUE(client.send(postHead("{}") + "{}"));
        // The connection's thread is held up until both the request and the deadline are there.
        std::this_thread::sleep_for(100ms);
        exchange.reset();
        std::jthread home([&io] { io.run_for(5s); });
        const std::string answer = client.receiveAnswer(5s);
        home.join();
        EXPECT_EQ(answer.starts_with("HTTP/1.1 200 "), answered == 1) << "round " << round << ": " << answer;
    }
}

} // namespace
} // namespace server::http
