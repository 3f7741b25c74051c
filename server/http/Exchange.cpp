#include "server/http/Exchange.h"

#include "server/GameServer.h"
#include "server/HttpFront.h"
#include "server/http/RequestHead.h"

#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read_until.hpp>
#include <asio/ssl/stream.hpp>
#include <asio/write.hpp>
#include <fmt/core.h>

namespace server::http {
namespace {

using namespace std::chrono_literals;
using Secure = asio::ssl::stream<asio::ip::tcp::socket>;

/// For the client to take some of the answer, each time that it has taken some: one that stops reading is cut off
/// however little it read before.
constexpr auto ANSWER_DEADLINE = 10s;
/// Before that, an answer that has gone nowhere for this long makes way for other connections.
constexpr auto STALLED_AFTER = 2s;
/// What the system may keep of an answer beyond what the client has taken: enough for a fast client, and small
/// enough that one that reads slowly is seen to take some every so often.
constexpr int SEND_BUFFER = 64 << 10;
/// For the client to hang up in its turn, so that the end of the answer is not lost to a reset. Meanwhile what it
/// still sends is read and dropped, up to a bound.
constexpr auto CLOSING_DEADLINE = 2s;
constexpr std::size_t MOST_BYTES_DROPPED = std::size_t{64} << 10;
/// An oversized body is read to its end up to this size, so that its sender gets to hear the refusal.
constexpr std::size_t MOST_BYTES_READ = std::size_t{8} << 20;

constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr int HTTP_OK = 200;
constexpr int HEADERS_TOO_LARGE = 431;
constexpr int NOT_FOUND = 404;
constexpr int CONTENT_TOO_LARGE = 413;

std::string_view reasonOf(int status) {
    switch (status) {
    case HTTP_OK:
        return "OK";
    case NOT_FOUND:
        return "Not Found";
    case CONTENT_TOO_LARGE:
        return "Content Too Large";
    case HEADERS_TOO_LARGE:
        return "Request Header Fields Too Large";
    default:
        return "Refused";
    }
}

template <typename Stream>
constexpr bool IS_SECURE = std::is_same_v<Stream, Secure>;

} // namespace

Standing Exchange::standing() const {
    switch (stage()) {
    case Stage::Stalled:
    case Stage::Closing:
        return {Yield::Freely, 0};
    case Stage::Kept:
        return {Yield::Freely, 1};
    case Stage::Opening:
        return {Yield::Freely, 2};
    case Stage::Queued:
        return {Yield::ToSmaller, 0};
    case Stage::Answering:
        return {Yield::ToSmaller, 1};
    case Stage::Busy:
    case Stage::Closed:
        return {Yield::Never, 0};
    }
    return {Yield::Never, 0};
}

template <typename Stream>
StreamExchange<Stream>::StreamExchange(Stream stream, std::string from, Service& service)
    : stream_(std::move(stream)), from_(std::move(from)), service_(service), deadline_(stream_.get_executor()) {}

template <typename Stream>
void StreamExchange<Stream>::start() {
    asio::error_code ignored;
    stream_.lowest_layer().set_option(asio::socket_base::send_buffer_size(SEND_BUFFER), ignored);
    armDeadline(service_.requestDeadline);
    if constexpr (IS_SECURE<Stream>)
        stream_.async_handshake(Secure::server, [self = this->shared_from_this()](const asio::error_code& error) {
            error ? self->close() : self->readHead();
        });
    else
        readHead();
}

template <typename Stream>
Stage StreamExchange<Stream>::stage() const {
    if (stage_ != Stage::Busy)
        return stage_;
    if (!writing_)
        return taken_ ? Stage::Busy : Stage::Queued;
    return std::chrono::steady_clock::now() - lastWrite_ >= STALLED_AFTER ? Stage::Stalled : Stage::Answering;
}

template <typename Stream>
void StreamExchange<Stream>::close() {
    stage_ = Stage::Closed;
    cutOff_ = true;
    disarmDeadline();
    asio::error_code alreadyClosed;
    stream_.lowest_layer().close(alreadyClosed);
    // The write under way, if any, ends with an error, without looking at its bytes again.
    forgetAnswer();
}

template <typename Stream>
void StreamExchange<Stream>::readHead() {
    asio::async_read_until(stream_, asio::dynamic_buffer(received_, MAX_HEAD_BYTES), "\r\n\r\n",
                           [self = this->shared_from_this()](const asio::error_code& error, std::size_t size) {
                               if (error == asio::error::not_found)
                                   return self->respond(HEADERS_TOO_LARGE);
                               if (error)
                                   return self->close();
                               const RequestHead head = parseHead(std::string_view(self->received_).substr(0, size));
                               if (head.refusal != 0)
                                   return self->respond(head.refusal);
                               // Nothing else is served, so the body of any other request is not waited for.
                               if (head.method != "POST" || head.path != HttpFront::PATH)
                                   return self->respond(NOT_FOUND);
                               if (*head.contentLength > MOST_BYTES_READ)
                                   return self->respond(CONTENT_TOO_LARGE);

                               self->keep_ = head.keepsConnection;
                               // What follows the body already belongs to the next request.
                               const std::size_t inHand = std::min(*head.contentLength, self->received_.size() - size);
                               self->body_ = self->received_.substr(size, inHand);
                               self->bodyLeft_ = *head.contentLength - inHand;
                               self->received_.erase(0, size + inHand);
                               if (!head.expectsContinue || self->bodyLeft_ == 0)
                                   return self->readBody();
                               asio::async_write(self->stream_, asio::buffer(CONTINUE),
                                                 [self](const asio::error_code& failed, std::size_t) {
                                                     failed ? self->close() : self->readBody();
                                                 });
                           });
}

template <typename Stream>
void StreamExchange<Stream>::readBody() {
    if (bodyLeft_ == 0)
        return handle();
    stream_.async_read_some(asio::buffer(scratch_.data(), std::min(bodyLeft_, scratch_.size())),
                            [self = this->shared_from_this()](const asio::error_code& error, std::size_t size) {
                                if (error)
                                    return self->close();
                                // Enough of an oversized body is kept to show that it is too long.
                                if (self->body_.size() <= GameServer::MAX_REQUEST_BYTES)
                                    self->body_.append(self->scratch_.data(), size);
                                self->bodyLeft_ -= size;
                                self->readBody();
                            });
}

template <typename Stream>
void StreamExchange<Stream>::handle() {
    stage_ = Stage::Busy;
    disarmDeadline();
    // The answer comes back to this connection's thread, which is kept running until it does.
    const auto home = asio::prefer(stream_.get_executor(), asio::execution::outstanding_work.tracked);
    taken_ = false;
    asio::post(service_.pool, [self = this->shared_from_this(), home] {
        // One that made way while it waited for a thread is not answered at all.
        self->taken_ = true;
        std::string answer = self->cutOff_ ? std::string() : self->service_.answer(self->body_, self->from_);
        asio::post(home, [self, answer = std::move(answer)] {
            if (self->stage_ != Stage::Closed)
                self->respond(HTTP_OK, answer, self->keep_ && !self->service_.closing);
        });
    });
}

template <typename Stream>
void StreamExchange<Stream>::respond(int status, std::string_view body, bool keep) {
    // A refusal may leave a body unread, so it ends the connection.
    stage_ = Stage::Busy;
    std::string response =
        fmt::format("HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n{}\r\n{}", status,
                    reasonOf(status), body.size(), keep ? "" : "Connection: close\r\n", body);
    forgetAnswer();
    if (service_.makeRoomForAnswer)
        service_.makeRoomForAnswer(*this, response.size());
    response_ = std::move(response);
    service_.answerBytes += response_.size();
    write(keep);
}

template <typename Stream>
void StreamExchange<Stream>::write(bool keep) {
    writing_ = true;
    lastWrite_ = std::chrono::steady_clock::now();
    armDeadline(ANSWER_DEADLINE);
    stream_.async_write_some(asio::buffer(response_) + sent_,
                             [self = this->shared_from_this(), keep](const asio::error_code& error, std::size_t size) {
                                 if (error)
                                     return self->close();
                                 self->sent_ += size;
                                 self->service_.answerBytes -= size;
                                 if (self->sent_ < self->response_.size())
                                     return self->write(keep);
                                 self->writing_ = false;
                                 keep ? self->awaitNext() : self->finish();
                             });
}

template <typename Stream>
void StreamExchange<Stream>::forgetAnswer() {
    service_.answerBytes -= response_.size() - sent_;
    std::string().swap(response_);
    sent_ = 0;
    writing_ = false;
}

template <typename Stream>
void StreamExchange<Stream>::awaitNext() {
    stage_ = Stage::Kept;
    forgetAnswer();
    body_ = {};
    armDeadline(service_.requestDeadline);
    readHead();
}

template <typename Stream>
void StreamExchange<Stream>::finish() {
    stage_ = Stage::Closing;
    armDeadline(CLOSING_DEADLINE);
    forgetAnswer();
    if constexpr (IS_SECURE<Stream>) {
        stream_.async_shutdown([self = this->shared_from_this()](const asio::error_code&) { self->close(); });
    } else {
        asio::error_code ignored;
        stream_.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
        drain();
    }
}

template <typename Stream>
void StreamExchange<Stream>::drain() {
    stream_.async_read_some(asio::buffer(scratch_),
                            [self = this->shared_from_this()](const asio::error_code& error, std::size_t size) {
                                self->dropped_ += size;
                                error || self->dropped_ > MOST_BYTES_DROPPED ? self->close() : self->drain();
                            });
}

template <typename Stream>
void StreamExchange<Stream>::armDeadline(std::chrono::steady_clock::duration span) {
    deadline_.expires_after(span);
    deadline_.async_wait([self = this->shared_from_this(), armed = ++deadlinesArmed_](const asio::error_code& error) {
        // A deadline that has passed in the same turn as what disarmed it comes here without an error.
        if (!error && armed == self->deadlinesArmed_)
            self->close();
    });
}

template <typename Stream>
void StreamExchange<Stream>::disarmDeadline() {
    ++deadlinesArmed_;
    deadline_.cancel();
}

template class StreamExchange<asio::ip::tcp::socket>;
template class StreamExchange<Secure>;

} // namespace server::http
