#include "server/HttpFront.h"

#include "server/GameServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <future>

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr int HTTP_OK = 200;
constexpr int HTTP_NOT_FOUND = 404;
/// An oversized body is read to its end up to this size, so that its sender gets to hear the refusal.
constexpr std::size_t MOST_BYTES_READ = std::size_t{8} << 20;

std::unique_ptr<httplib::Server> makeServer(const HttpFront::Options& options) {
    if (options.certificateFile.empty() && options.keyFile.empty())
        return std::make_unique<httplib::Server>();
    auto secure = std::make_unique<httplib::SSLServer>(options.certificateFile.c_str(), options.keyFile.c_str());
    if (!secure->is_valid())
        throw std::runtime_error(
            fmt::format("cannot use the certificate {} with the key {}", options.certificateFile, options.keyFile));
    return secure;
}

/// Reads the body as it is, whatever type it claims, but keeps only enough to show that it is too long.
std::string readBody(const httplib::Request& request, const httplib::ContentReader& read) {
    std::string body;
    std::size_t received = 0;
    const auto keep = [&](const char* data, std::size_t size) {
        if (body.size() <= GameServer::MAX_REQUEST_BYTES)
            body.append(data, size);
        received += size;
        return received <= MOST_BYTES_READ;
    };
    return !request.is_multipart_form_data() && read(keep) ? body : "";
}

/// The library would read the body of any other request into memory, whatever its size, before it found no route.
httplib::Server::HandlerResponse turnAwayStrays(const httplib::Request& request, httplib::Response& response) {
    if (request.method == "POST" && request.path == HttpFront::PATH)
        return httplib::Server::HandlerResponse::Unhandled;
    response.status = HTTP_NOT_FOUND;
    return httplib::Server::HandlerResponse::Handled;
}

} // namespace

class HttpFront::Impl {
public:
    Impl(GameServer& game, const Options& options) : http_(makeServer(options)) {
        http_->new_task_queue = [threads = options.threads] { return new httplib::ThreadPool(threads); };
        // An idle connection would hold on to a thread and delay stopping.
        http_->set_keep_alive_max_count(1);
        http_->set_tcp_nodelay(true);
        http_->set_pre_routing_handler(turnAwayStrays);
        http_->Post(PATH, [&game](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& read) {
            response.set_content(game.handle(readBody(request, read)), "application/json");
            response.status = HTTP_OK;
        });

        port = listen(options);
        const bool bracketed = options.host.find(':') != std::string::npos;
        url = fmt::format("{}://{}:{}{}", options.certificateFile.empty() ? "http" : "https",
                          bracketed ? '[' + options.host + ']' : options.host, port, PATH);
        serving_ = std::async(std::launch::async, [this] { http_->listen_after_bind(); });
    }

    ~Impl() {
        // A server that has not begun to accept yet would miss the request to stop.
        while (!http_->is_running() && serving_.wait_for(1ms) == std::future_status::timeout) {
        }
        http_->stop();
        serving_.wait();
    }

    std::uint16_t port = 0;
    std::string url;

private:
    std::uint16_t listen(const Options& options) {
        // The library's own options would let a second server share the port unnoticed.
        http_->set_socket_options([this](socket_t socket) {
            const int on = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            socket_ = socket;
        });
        int bound = options.port;
        if (options.port == 0)
            bound = http_->bind_to_any_port(options.host);
        else if (!http_->bind_to_port(options.host, options.port))
            bound = -1;
        // Listening again lengthens the library's queue of five waiting connections.
        if (bound < 0 || ::listen(socket_, SOMAXCONN) != 0)
            throw std::runtime_error(fmt::format("cannot listen on {} port {}", options.host, options.port));
        return static_cast<std::uint16_t>(bound);
    }

    std::unique_ptr<httplib::Server> http_;
    socket_t socket_ = INVALID_SOCKET;
    std::future<void> serving_;
};

HttpFront::HttpFront(GameServer& game) : HttpFront(game, Options{}) {}

HttpFront::HttpFront(GameServer& game, const Options& options) : impl_(std::make_unique<Impl>(game, options)) {}

HttpFront::~HttpFront() = default;

std::uint16_t HttpFront::port() const {
    return impl_->port;
}

std::string HttpFront::url() const {
    return impl_->url;
}

} // namespace server
