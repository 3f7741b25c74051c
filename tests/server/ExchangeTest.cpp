#include "server/HostileClients.h"
#include "server/http/Exchange.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <gmock/gmock.h>

#include <atomic>
#include <future>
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

/// Runs on the connection's thread and waits for the result.
template <class Work>
auto onThread(asio::io_context& io, Work work) {
    std::promise<decltype(work())> result;
    asio::post(io, [&] { result.set_value(work()); });
    return result.get_future().get();
}

// A client that takes its answer slowly keeps its connection, however long the answer takes; one that stops taking it
// is seen to, within a few seconds, and the memory of its answer is given back when it is cut off.
TEST(ExchangeTest, AnAnswerThatGoesNowhereStallsAndOneThatProgressesDoesNot) {
    asio::thread_pool workers(1);
    constexpr std::size_t ANSWER = std::size_t{16} << 20;
    Service service{.answer = [](std::string_view, std::string_view) { return std::string(ANSWER, ' '); },
                    .pool = workers,
                    .requestDeadline = 5s};
    asio::io_context io;
    const auto working = asio::make_work_guard(io);
    std::jthread home([&io] { io.run(); });
    asio::ip::tcp::acceptor listener(io, {asio::ip::make_address("127.0.0.1"), 0});
    const auto connect = [&](asio::io_context& clients) {
        asio::ip::tcp::socket client(clients);
        client.open(asio::ip::tcp::v4());
        client.set_option(asio::socket_base::receive_buffer_size(4096));
        client.connect(listener.local_endpoint());
        auto exchange =
            std::make_shared<StreamExchange<asio::ip::tcp::socket>>(listener.accept(), "127.0.0.1", service);
        onThread(io, [&] {
            exchange->start();
            return 0;
        });
        asio::write(client, asio::buffer(postHead("{}") + "{}"));
        return std::pair(std::move(client), exchange);
    };
    asio::io_context clients;
    auto silentClient = connect(clients);
    auto readingClient = connect(clients);
    asio::ip::tcp::socket& reader = readingClient.first;
    const auto stalling = silentClient.second;
    const auto reading = readingClient.second;
    const auto stageOf = [&](const auto& exchange) { return onThread(io, [&] { return exchange->stage(); }); };

    for (const auto until = std::chrono::steady_clock::now() + 5s;
         stageOf(reading) != Stage::Answering && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(10ms);
    std::array<char, 16 << 10> bytes{};
    std::size_t read = 0;
    for (const auto until = std::chrono::steady_clock::now() + 3500ms;
         std::chrono::steady_clock::now() < until && stageOf(reading) == Stage::Answering;) {
        read += asio::read(reader, asio::buffer(bytes));
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(stageOf(reading), Stage::Answering) << "after " << read << " bytes";
    EXPECT_EQ(stageOf(stalling), Stage::Stalled);
    EXPECT_GT(onThread(io, [&] { return service.answerBytes; }), ANSWER);

    onThread(io, [&] {
        stalling->close();
        reading->close();
        return 0;
    });
    EXPECT_EQ(onThread(io, [&] { return service.answerBytes; }), 0U);
    onThread(io, [&] {
        io.stop();
        return 0;
    });
}

} // namespace
} // namespace server::http
