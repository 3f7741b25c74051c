/*
 * Runs CurlHttp against real servers on the loopback interface. Peer wraps an httplib server for
 * ordinary, stalled and TLS exchanges, while ScriptedPeer speaks HTTP over raw sockets so that a
 * test decides when a connection ends. Both serve on threads of their own and record what reached
 * them under a mutex. Answers come back to the test's thread when it asks for delivery, so a test
 * queues its requests, calls deliverUntil until the client is idle, and then compares both ends.
 */
#include "engine/CurlHttp.h"
#include "support/Certificate.h"
#include "support/TempFolder.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

/// A server on a free loopback port. "/echo" answers with what was posted, and "/stall" does so once released.
class Peer {
public:
    // The handlers are in place and the port is bound before the thread starts, and the
    // constructor returns once the server runs, so a test can use url() and connect at once.
    explicit Peer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {
        server_->Post("/(echo|stall)", [this](const httplib::Request& request, httplib::Response& response) {
            // A stalled request blocks its own handler until release(). Its body is noted only
            // afterwards, so until then received() does not show it.
            if (request.path == "/stall")
                released_.wait();
            const std::scoped_lock lock(mutex_);
            received_.push_back(request.body);
            // The pointer is null on a plain connection, so resumed_ has entries for TLS requests
            // only.
            if (request.ssl != nullptr)
                resumed_.push_back(SSL_session_reused(request.ssl) == 1);
            response.set_content(request.body, "text/plain");
        });
        server_->Get("/picture", [](const auto&, auto& response) { response.set_content("pixels", "image/png"); });
        // The target is built when the request comes in, because port_ is not known yet when this
        // handler is registered.
        server_->Get("/to-plain", [this](const auto&, auto& response) { response.set_redirect(url("picture")); });
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running())
            std::this_thread::sleep_for(1ms);
    }
    // Releasing comes first: a handler still waiting in "/stall" would keep the server's thread
    // from ending, and join() would never return.
    ~Peer() {
        release();
        server_->stop();
        thread_.join();
    }

    std::string url(std::string_view path, std::string_view origin = "http://127.0.0.1") const {
        return fmt::format("{}:{}/{}", origin, port_, path);
    }
    // Both a test and the destructor may call this, and setting a promise a second time would
    // throw.
    void release() {
        std::call_once(releaseOnce_, [this] { release_.set_value(); });
    }
    std::vector<std::string> received() {
        const std::scoped_lock lock(mutex_);
        return received_;
    }
    /// Of each request over TLS, whether its connection resumed an earlier session.
    std::vector<bool> resumed() {
        const std::scoped_lock lock(mutex_);
        return resumed_;
    }

private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::once_flag releaseOnce_;
    std::promise<void> release_;
    // Shared, because several handlers may wait on it at once. It is made from release_, so it
    // must be declared after it.
    std::shared_future<void> released_ = release_.get_future();
    std::mutex mutex_;
    std::vector<std::string> received_;
    std::vector<bool> resumed_;
    std::thread thread_;
};

/// A plain HTTP server on a free loopback port that does with each request what its script says, counted by
/// connection and by request on that connection, both from 0. It records every body that it has read whole.
class ScriptedPeer {
public:
    /// A half answer is cut off halfway through its body.
    enum class Reply { Answer, Drop, AnswerThenHangUp, HalfAnswer };
    using Script = std::function<Reply(int connection, int request)>;

    // Port 0 lets the system pick a free port, which getsockname then reads back. The thread
    // starts last, when the listener and the port are set.
    explicit ScriptedPeer(Script script) : script_(std::move(script)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener_, 16) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("cannot listen");
        port_ = ntohs(address.sin_port);
        thread_ = std::jthread([this](const std::stop_token& stop) { serve(stop); });
    }
    // The thread is joined before any descriptor is closed, so serve() cannot poll or read one
    // that is already gone.
    ~ScriptedPeer() {
        thread_.request_stop();
        thread_.join();
        for (const Connection& connection : connections_)
            ::close(connection.descriptor);
        ::close(listener_);
    }

    std::string url() const { return fmt::format("http://127.0.0.1:{}/", port_); }
    /// Each body read, with the number of its connection.
    std::vector<std::pair<int, std::string>> received() {
        const std::scoped_lock lock(mutex_);
        return received_;
    }

private:
    struct Connection {
        int descriptor = -1;
        int number = 0;
        // The index that the script gets for the next request on this connection.
        int requests = 0;
        // What has come in but does not yet make up a whole request.
        std::string bytes;
    };

    // One thread does everything here: it accepts, reads, asks the script and answers, one event
    // after another. That is why connections_ needs no lock.
    void serve(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            // Built anew each round, with the listener at 0, so that polled[i] belongs to
            // connections_[i - 1].
            std::vector<pollfd> polled{{.fd = listener_, .events = POLLIN, .revents = 0}};
            for (const Connection& connection : connections_)
                polled.push_back({.fd = connection.descriptor, .events = POLLIN, .revents = 0});
            // The wait ends after 10 ms even if nothing happens, so that a request to stop is
            // noticed soon.
            if (::poll(polled.data(), polled.size(), 10) <= 0)
                continue;
            // A new connection goes to the end and has no entry in polled, so the pairing of
            // indices below still holds. It is first read in the next round.
            if ((polled[0].revents & POLLIN) != 0)
                connections_.push_back({.descriptor = ::accept(listener_, nullptr, nullptr), .number = accepted_++});
            // A closed connection is only marked here. Erasing it inside the loop would shift the
            // later ones away from their entries in polled.
            for (std::size_t i = 1; i < polled.size(); ++i)
                if ((polled[i].revents & (POLLIN | POLLHUP)) != 0 && !read(connections_[i - 1]))
                    connections_[i - 1].descriptor = -1;
            std::erase_if(connections_, [](const Connection& connection) { return connection.descriptor < 0; });
        }
    }

    /// False once the connection is closed.
    bool read(Connection& connection) {
        // Takes in one piece per call. Until the request is whole it returns true, which keeps the
        // connection and waits for the next piece.
        char buffer[4096];
        const ssize_t count = ::recv(connection.descriptor, buffer, sizeof buffer, 0);
        if (count <= 0)
            return hangUp(connection);
        connection.bytes.append(buffer, static_cast<std::size_t>(count));
        // The blank line ends the header. A length that is found after it, or not at all (npos is
        // larger than any position), means that there is nothing to answer yet.
        const std::size_t head = connection.bytes.find("\r\n\r\n");
        const std::size_t length = connection.bytes.find("Content-Length: ");
        if (head == std::string::npos || length > head)
            return true;
        // 4 is the length of the blank line's "\r\n\r\n" and 16 that of "Content-Length: ". With
        // the header ending at 100 and a body of 5 bytes, the request is 109 bytes long.
        const std::size_t size = head + 4 + std::stoul(connection.bytes.substr(length + 16));
        if (connection.bytes.size() < size)
            return true;
        const std::string body = connection.bytes.substr(head + 4, size - head - 4);
        // Bytes beyond this request stay for the next one.
        connection.bytes.erase(0, size);
        {
            // Recorded before the script is asked, so a request that is then dropped still counts
            // as received.
            const std::scoped_lock lock(mutex_);
            received_.emplace_back(connection.number, body);
        }
        const Reply reply = script_(connection.number, connection.requests++);
        const std::string answer = fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
        if (reply == Reply::Drop)
            return hangUp(connection);
        // The header states the full length even when the body is cut, which lets the client
        // notice. Of "second", 6 bytes are announced and 3 are sent. MSG_NOSIGNAL keeps a client
        // that has already gone from ending the process with SIGPIPE.
        const std::string_view sent =
            reply == Reply::HalfAnswer ? std::string_view(answer).substr(0, answer.size() - body.size() / 2) : answer;
        ::send(connection.descriptor, sent.data(), sent.size(), MSG_NOSIGNAL);
        // Only a plain Answer keeps the connection open.
        return reply == Reply::Answer || hangUp(connection);
    }

    // Returns false so that read() can pass it straight on. The caller, serve(), then marks the
    // descriptor as closed.
    static bool hangUp(const Connection& connection) {
        ::close(connection.descriptor);
        return false;
    }

    // Called on the peer's thread, not on the test's.
    Script script_;
    int listener_ = -1;
    int port_ = 0;
    int accepted_ = 0;
    std::vector<Connection> connections_;
    std::mutex mutex_;
    std::vector<std::pair<int, std::string>> received_;
    std::jthread thread_;
};

/// Makes a server with a self-signed certificate for "localhost", which it saves as `certificateFile`.
std::unique_ptr<httplib::Server> secureServer(const std::string& certificateFile) {
    // Being self-signed, the certificate vouches for itself, so a test can give the same file to
    // the client as its caFile.
    const std::string keyFile = certificateFile + ".key";
    support::writeCertificate(certificateFile, keyFile);
    return std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str());
}

// Delivers at least once before it looks at the condition. It has no time limit, so the condition
// must be one that comes true in the end.
void deliverUntil(const std::function<bool()>& done) {
    for (http().deliver(); !done(); http().deliver())
        std::this_thread::sleep_for(1ms);
}

// Sends one request through a client of its own. The callback writes to a local variable, which is
// sound because the function does not return before the client is idle.
HttpResponse fetch(HttpRequest request, HttpOptions options = {}) {
    CurlHttp client(std::move(options));
    HttpResponse response;
    client.enqueue(std::move(request), {Lifetime::forever(), [&](const HttpResponse& answer) { response = answer; }});
    deliverUntil([&] { return client.isIdle(); });
    return response;
}

class CurlHttpTest : public testing::Test {
protected:
    // A failure is noted as "-", so one list shows both the order and the outcome of the answers.
    // The callback holds the fixture's address, so the fixture must outlive the client that holds
    // the receiver.
    HttpReceiver record(Lifetime owner = Lifetime::forever()) {
        return {std::move(owner),
                [this](const HttpResponse& response) { answers.push_back(response.succeeded ? response.body : "-"); }};
    }

    Peer peer;
    std::vector<std::string> answers;
};

TEST_F(CurlHttpTest, TheQueueKeepsItsOrderWhileAPictureOvertakesIt) {
    CurlHttp client;
    // The stalled request holds up the queue, so "second" and "third" cannot go out before
    // release().
    client.enqueue({peer.url("stall"), "first"}, record());
    client.enqueue({peer.url("echo"), "second"}, record());
    client.enqueue({peer.url("echo"), "third"}, record());
    client.sendNow({peer.url("picture")}, record());
    // With the queue held up, the picture is the only answer that can end this wait.
    deliverUntil([&] { return !answers.empty(); });
    peer.release();
    deliverUntil([&] { return client.isIdle(); });

    EXPECT_THAT(answers, ElementsAre("pixels", "first", "second", "third"));
    // The picture is missing because its handler records nothing.
    EXPECT_THAT(peer.received(), ElementsAre("first", "second", "third"));
}

TEST_F(CurlHttpTest, InTheBackgroundOnlyThoseWhoAskedAreToldAndTheRestKeepTheirOrder) {
    CurlHttp client;
    client.enqueue({peer.url("echo"), "first"}, record());
    client.enqueue({peer.url("echo"), "second"}, record());
    HttpReceiver awake = record();
    awake.inBackground = true;
    client.sendNow({peer.url("echo"), "awake"}, std::move(awake));
    // Watches the server instead of delivering, so no answer is handed over yet. That "second"
    // gets there at all shows that the queue moves on without any delivery.
    while (peer.received().size() < 3)
        std::this_thread::sleep_for(1ms);
    // The server has the request, but its answer may still be on the way. The deadline turns a
    // missing answer into a failed check instead of an endless loop.
    for (const auto deadline = std::chrono::steady_clock::now() + 5s;
         answers.empty() && std::chrono::steady_clock::now() < deadline;)
        client.deliverInBackground();
    std::this_thread::sleep_for(100ms); // for the other two answers to come in
    client.deliverInBackground();
    EXPECT_THAT(answers, ElementsAre("awake"));

    // Ordinary delivery now hands over the two answers that were held back.
    deliverUntil([&] { return client.isIdle(); });
    EXPECT_THAT(answers, ElementsAre("awake", "first", "second"));
}

TEST_F(CurlHttpTest, ARequestTimesOutByItsOwnLimitAndTheQueueGoesOn) {
    CurlHttp client;
    // Nothing releases "/stall" before the fixture is torn down, so only the limit of 50 ms can
    // end this request.
    client.enqueue({.url = peer.url("stall"), .body = "stuck", .readTimeout = 50ms}, record());
    client.enqueue({peer.url("echo"), "next"}, record());
    deliverUntil([&] { return client.isIdle(); });
    EXPECT_THAT(answers, ElementsAre("-", "next"));
}

TEST_F(CurlHttpTest, ARequestOutlivesItsOwnerButItsAnswerIsDropped) {
    CurlHttp client;
    // The owner is a temporary that is gone when this statement ends, before anything is
    // delivered.
    client.enqueue({peer.url("echo"), "orphan"}, record(make<RefCounted>()->lifetime()));
    deliverUntil([&] { return client.isIdle(); });
    EXPECT_THAT(peer.received(), ElementsAre("orphan"));
    EXPECT_THAT(answers, testing::IsEmpty());
}

TEST_F(CurlHttpTest, QuittingSendsWhatIsQueuedButGivesUpOnAStalledServer) {
    {
        // With an hour of grace, leaving the scope must finish because both requests are done, not
        // because time ran out.
        CurlHttp client({.quitGrace = 1h});
        client.enqueue({peer.url("echo"), "move"}, {});
        client.enqueue({peer.url("echo"), "farewell"}, {});
    }
    // The client is a temporary, destroyed at the end of this statement. The grace of 20 ms has to
    // win over the request's own limit of an hour.
    CurlHttp({.quitGrace = 20ms}).enqueue({.url = peer.url("stall"), .body = "stuck", .readTimeout = 1h}, {});
    // "stuck" is absent because its handler is still waiting and has recorded nothing.
    EXPECT_THAT(peer.received(), ElementsAre("move", "farewell"));
}

TEST_F(CurlHttpTest, LongBinaryBodiesPassUpToTheLimit) {
    // 100,003 bytes, nearly all of them zero, which any handling as a C string would cut short.
    const std::string body = std::string(100'000, '\0') + "end";
    // The limit is inclusive. Comparing inside EXPECT_TRUE keeps a failure from printing the whole
    // body.
    EXPECT_TRUE(fetch({peer.url("echo"), body}, {.maxBodyBytes = body.size()}).body == body);

    // One byte less than the body needs is enough to fail.
    const HttpResponse tooLong = fetch({peer.url("echo"), body}, {.maxBodyBytes = body.size() - 1});
    EXPECT_FALSE(tooLong.succeeded);
    EXPECT_TRUE(tooLong.tooLong);
    EXPECT_THAT(tooLong.error, HasSubstr("longer"));
    // Other failures, here a 404, must not set the flag.
    EXPECT_FALSE(fetch({peer.url("missing")}).tooLong);
}

TEST_F(CurlHttpTest, FailuresSayWhy) {
    // Plain HTTP is accepted for loopback alone. Two addresses only look like loopback: in one it
    // is the start of a longer host name, in the other the user name before the at sign, and the
    // host of both is example.com. A redirect to plain HTTP is refused even when it leads to
    // loopback.
    const std::vector<std::pair<std::string, std::string>> cases{
        {peer.url("missing"), "404"},
        {"", "URL"},
        {"file:///etc/passwd", "Only https"},
        {"http://example.com/", "Only https"},
        {"http://127.0.0.1.example.com/", "Only https"},
        {"http://localhost@example.com/", "Only https"},
        {peer.url("to-plain"), "Only https"},
    };
    for (const auto& [url, reason] : cases) {
        const HttpResponse response = fetch({url});
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_THAT(response.error, HasSubstr(reason)) << url;
    }
}

TEST_F(CurlHttpTest, LoopbackIgnoresTheProxy) {
    // A request that went through this proxy would not reach the peer. Both spellings of the
    // exemption list are cleared, so the exemption has to come from the client itself.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    EXPECT_EQ(fetch({peer.url("picture", "http://localhost")}).body, "pixels");
}

TEST(CurlHttp, RequestsShareAConnectionThatTheServerKeeps) {
    ScriptedPeer peer([](int, int) { return ScriptedPeer::Reply::Answer; });
    CurlHttp client;
    std::vector<std::string> answers;
    for (const char* body : {"first", "second", "third"})
        client.enqueue({peer.url(), body},
                       {Lifetime::forever(), [&](const HttpResponse& answer) { answers.push_back(answer.body); }});
    deliverUntil([&] { return client.isIdle(); });
    EXPECT_THAT(answers, ElementsAre("first", "second", "third"));
    // All three came in on connection 0.
    EXPECT_THAT(peer.received(), ElementsAre(Pair(0, "first"), Pair(0, "second"), Pair(0, "third")));
}

/// libcurl sends a request again on its own, once, when a connection that it reused ends before any answer: the same
/// bytes that the game itself would send again after a failure. A fresh connection, or an answer begun, is not retried.
TEST(CurlHttp, ARequestIsSentAgainOnItsOwnOnlyWhenAKeptConnectionEndsBeforeAnyAnswer) {
    using Reply = ScriptedPeer::Reply;
    struct Case {
        std::string name;
        ScriptedPeer::Script script;
        bool succeeded;
        std::vector<std::pair<int, std::string>> received;
    };
    // Requests count from 0 on each connection. In the third case "second" is request 1 on
    // connection 0 and is dropped, but sent again it is request 0 on connection 1 and gets its
    // answer.
    const std::vector<Case> cases{
        {"the server hangs up a kept connection before the request",
         [](int connection, int) { return connection == 0 ? Reply::AnswerThenHangUp : Reply::Answer; },
         true,
         {{0, "first"}, {1, "second"}}},
        {"the kept connection ends once the request is in",
         [](int connection, int request) { return connection == 0 && request == 1 ? Reply::Drop : Reply::Answer; },
         true,
         {{0, "first"}, {0, "second"}, {1, "second"}}},
        {"every reused connection ends once the request is in",
         [](int, int request) { return request == 1 ? Reply::Drop : Reply::Answer; },
         true,
         {{0, "first"}, {0, "second"}, {1, "second"}}},
        {"a fresh connection ends once the request is in",
         [](int connection, int) { return connection == 0 ? Reply::AnswerThenHangUp : Reply::Drop; },
         false,
         {{0, "first"}, {1, "second"}}},
        {"the kept connection ends halfway through the answer",
         [](int, int request) { return request == 1 ? Reply::HalfAnswer : Reply::Answer; },
         false,
         {{0, "first"}, {0, "second"}}},
    };
    // A new peer and client for each case, so connections count from 0 again and none is left over
    // from the case before.
    for (const auto& [name, script, succeeded, received] : cases) {
        ScriptedPeer peer(script);
        CurlHttp client;
        std::vector<bool> outcomes;
        for (const char* body : {"first", "second"})
            client.enqueue({peer.url(), body}, {Lifetime::forever(), [&](const HttpResponse& answer) {
                                                    outcomes.push_back(answer.succeeded);
                                                }});
        deliverUntil([&] { return client.isIdle(); });
        // Every script answers the first request, so only the second outcome varies.
        EXPECT_THAT(outcomes, ElementsAre(true, succeeded)) << name;
        EXPECT_EQ(peer.received(), received) << name;
    }
}

TEST(CurlHttp, ANewConnectionResumesTheTlsSessionOfTheLast) {
    const support::TempFolder folder;
    const HttpOptions trusting{.caFile = folder.file("ca.pem")};
    // This writes the certificate file that the client below is told to trust, so it must come
    // first.
    auto server = secureServer(trusting.caFile);
    // Every answer closes its connection.
    server->set_keep_alive_max_count(1);
    Peer peer(std::move(server));
    CurlHttp client(trusting);
    for (const char* body : {"first", "second", "third"})
        client.enqueue({peer.url("echo", "https://localhost"), body}, {});
    deliverUntil([&] { return client.isIdle(); });
    EXPECT_THAT(peer.received(), ElementsAre("first", "second", "third"));
    // The first connection has no session to resume. The later ones do, although each is new.
    EXPECT_THAT(peer.resumed(), ElementsAre(false, true, true));
}

TEST(CurlHttp, ACertificateMustBeTrustedAndNameTheHost) {
    const support::TempFolder folder;
    const HttpOptions trusting{.caFile = folder.file("ca.pem")};
    Peer peer(secureServer(trusting.caFile));

    // The default options do not name the certificate file, so nothing vouches for it.
    EXPECT_FALSE(fetch({peer.url("echo", "https://localhost"), "untrusted"}).succeeded);
    // The certificate is trusted here, but it was made out to "localhost" and not to the address.
    EXPECT_FALSE(fetch({peer.url("echo", "https://127.0.0.1"), "other name"}, trusting).succeeded);
    EXPECT_TRUE(fetch({peer.url("echo", "https://localhost"), "trusted"}, trusting).succeeded);
    // The refused requests never got as far as sending their bodies.
    EXPECT_THAT(peer.received(), ElementsAre("trusted"));
}

} // namespace
} // namespace engine
