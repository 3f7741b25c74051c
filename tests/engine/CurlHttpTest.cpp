#include "engine/CurlHttp.h"
#include "support/Certificate.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// A server on a free loopback port. "/echo" answers with what was posted, and "/stall" does so once released.
class Peer {
public:
    explicit Peer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {
        server_->Post("/(echo|stall)", [this](const httplib::Request& request, httplib::Response& response) {
            if (request.path == "/stall")
                released_.wait();
            const std::scoped_lock lock(mutex_);
            received_.push_back(request.body);
            response.set_content(request.body, "text/plain");
        });
        server_->Get("/picture", [](const auto&, auto& response) { response.set_content("pixels", "image/png"); });
        server_->Get("/to-plain", [this](const auto&, auto& response) { response.set_redirect(url("picture")); });
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running())
            std::this_thread::sleep_for(1ms);
    }
    ~Peer() {
        release();
        server_->stop();
        thread_.join();
    }

    std::string url(std::string_view path, std::string_view origin = "http://127.0.0.1") const {
        return fmt::format("{}:{}/{}", origin, port_, path);
    }
    void release() {
        std::call_once(releaseOnce_, [this] { release_.set_value(); });
    }
    std::vector<std::string> received() {
        const std::scoped_lock lock(mutex_);
        return received_;
    }

private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::once_flag releaseOnce_;
    std::promise<void> release_;
    std::shared_future<void> released_ = release_.get_future();
    std::mutex mutex_;
    std::vector<std::string> received_;
    std::thread thread_;
};

/// Makes a server with a self-signed certificate for "localhost", which it saves as `certificateFile`.
std::unique_ptr<httplib::Server> secureServer(const std::string& certificateFile) {
    const std::string keyFile = certificateFile + ".key";
    support::writeCertificate(certificateFile, keyFile);
    return std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str());
}

void deliverUntil(const std::function<bool()>& done) {
    for (http().deliver(); !done(); http().deliver())
        std::this_thread::sleep_for(1ms);
}

HttpResponse fetch(HttpRequest request, HttpOptions options = {}) {
    CurlHttp client(std::move(options));
    HttpResponse response;
    client.enqueue(std::move(request), {Lifetime::forever(), [&](const HttpResponse& answer) { response = answer; }});
    deliverUntil([&] { return client.isIdle(); });
    return response;
}

class CurlHttpTest : public testing::Test {
protected:
    HttpReceiver record(Lifetime owner = Lifetime::forever()) {
        return {std::move(owner),
                [this](const HttpResponse& response) { answers.push_back(response.succeeded ? response.body : "-"); }};
    }

    Peer peer;
    std::vector<std::string> answers;
};

TEST_F(CurlHttpTest, TheQueueKeepsItsOrderWhileAPictureOvertakesIt) {
    CurlHttp client;
    client.enqueue({peer.url("stall"), "first"}, record());
    client.enqueue({peer.url("echo"), "second"}, record());
    client.enqueue({peer.url("echo"), "third"}, record());
    client.sendNow({peer.url("picture")}, record());
    deliverUntil([&] { return !answers.empty(); });
    peer.release();
    deliverUntil([&] { return client.isIdle(); });

    EXPECT_THAT(answers, ElementsAre("pixels", "first", "second", "third"));
    EXPECT_THAT(peer.received(), ElementsAre("first", "second", "third"));
}

TEST_F(CurlHttpTest, InTheBackgroundOnlyThoseWhoAskedAreToldAndTheRestKeepTheirOrder) {
    CurlHttp client;
    client.enqueue({peer.url("echo"), "first"}, record());
    client.enqueue({peer.url("echo"), "second"}, record());
    HttpReceiver awake = record();
    awake.inBackground = true;
    client.sendNow({peer.url("echo"), "awake"}, std::move(awake));
    while (peer.received().size() < 3)
        std::this_thread::sleep_for(1ms);
    for (const auto deadline = std::chrono::steady_clock::now() + 5s;
         answers.empty() && std::chrono::steady_clock::now() < deadline;)
        client.deliverInBackground();
    std::this_thread::sleep_for(100ms); // for the other two answers to come in
    client.deliverInBackground();
    EXPECT_THAT(answers, ElementsAre("awake"));

    deliverUntil([&] { return client.isIdle(); });
    EXPECT_THAT(answers, ElementsAre("awake", "first", "second"));
}

TEST_F(CurlHttpTest, ARequestTimesOutByItsOwnLimitAndTheQueueGoesOn) {
    CurlHttp client;
    client.enqueue({.url = peer.url("stall"), .body = "stuck", .readTimeout = 50ms}, record());
    client.enqueue({peer.url("echo"), "next"}, record());
    deliverUntil([&] { return client.isIdle(); });
    EXPECT_THAT(answers, ElementsAre("-", "next"));
}

TEST_F(CurlHttpTest, ARequestOutlivesItsOwnerButItsAnswerIsDropped) {
    CurlHttp client;
    client.enqueue({peer.url("echo"), "orphan"}, record(make<RefCounted>()->lifetime()));
    deliverUntil([&] { return client.isIdle(); });
    EXPECT_THAT(peer.received(), ElementsAre("orphan"));
    EXPECT_THAT(answers, testing::IsEmpty());
}

TEST_F(CurlHttpTest, QuittingSendsWhatIsQueuedButGivesUpOnAStalledServer) {
    {
        CurlHttp client({.quitGrace = 1h});
        client.enqueue({peer.url("echo"), "move"}, {});
        client.enqueue({peer.url("echo"), "farewell"}, {});
    }
    CurlHttp({.quitGrace = 20ms}).enqueue({.url = peer.url("stall"), .body = "stuck", .readTimeout = 1h}, {});
    EXPECT_THAT(peer.received(), ElementsAre("move", "farewell"));
}

TEST_F(CurlHttpTest, LongBinaryBodiesPassUpToTheLimit) {
    const std::string body = std::string(100'000, '\0') + "end";
    EXPECT_TRUE(fetch({peer.url("echo"), body}, {.maxBodyBytes = body.size()}).body == body);

    const HttpResponse tooLong = fetch({peer.url("echo"), body}, {.maxBodyBytes = body.size() - 1});
    EXPECT_FALSE(tooLong.succeeded);
    EXPECT_TRUE(tooLong.tooLong);
    EXPECT_THAT(tooLong.error, HasSubstr("longer"));
    EXPECT_FALSE(fetch({peer.url("missing")}).tooLong);
}

TEST_F(CurlHttpTest, FailuresSayWhy) {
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
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    EXPECT_EQ(fetch({peer.url("picture", "http://localhost")}).body, "pixels");
}

TEST(CurlHttp, ACertificateMustBeTrustedAndNameTheHost) {
    const support::TempFolder folder;
    const HttpOptions trusting{.caFile = folder.file("ca.pem")};
    Peer peer(secureServer(trusting.caFile));

    EXPECT_FALSE(fetch({peer.url("echo", "https://localhost"), "untrusted"}).succeeded);
    EXPECT_FALSE(fetch({peer.url("echo", "https://127.0.0.1"), "other name"}, trusting).succeeded);
    EXPECT_TRUE(fetch({peer.url("echo", "https://localhost"), "trusted"}, trusting).succeeded);
    EXPECT_THAT(peer.received(), ElementsAre("trusted"));
}

} // namespace
} // namespace engine
