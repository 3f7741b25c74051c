#include "server/HostileClients.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace server {
namespace {

constexpr std::string_view HEAD = "POST /peticion.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Filler: ";
constexpr std::size_t CHUNK_BYTES = std::size_t{64} << 10;

/// Whether the descriptor becomes ready for that within the wait.
bool ready(int descriptor, short events, std::chrono::milliseconds wait) {
    pollfd polled{.fd = descriptor, .events = events, .revents = 0};
    return ::poll(&polled, 1, static_cast<int>(wait.count())) > 0;
}

} // namespace

RawSocket::RawSocket(int port, const std::string& from)
    : descriptor_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    ::inet_pton(AF_INET, from.c_str(), &address.sin_addr);
    const bool bound = ::bind(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected =
        bound && (::connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
                  (errno == EINPROGRESS && ready(descriptor_, POLLOUT, std::chrono::seconds(2))));
    int error = 0;
    socklen_t size = sizeof error;
    ::getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &error, &size);
    if (!connected || error != 0) {
        ::close(descriptor_);
        throw std::runtime_error("cannot connect to port " + std::to_string(port));
    }
}

RawSocket::RawSocket(RawSocket&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), early_(std::move(other.early_)) {}

RawSocket& RawSocket::operator=(RawSocket&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    std::swap(early_, other.early_);
    return *this;
}

RawSocket::~RawSocket() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

void RawSocket::resetOnClose() {
    const linger abrupt{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(descriptor_, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
}

bool RawSocket::send(std::string_view bytes, std::chrono::milliseconds patience) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0)
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        else if (errno != EAGAIN || !ready(descriptor_, POLLOUT, patience))
            return false;
    }
    return true;
}

std::string RawSocket::receive(std::chrono::milliseconds wait) {
    std::string received;
    char buffer[4096];
    const auto end = std::chrono::steady_clock::now() + wait;
    for (auto left = wait; left.count() > 0 && ready(descriptor_, POLLIN, left);
         left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())) {
        const ssize_t count = ::recv(descriptor_, buffer, sizeof buffer, 0);
        if (count <= 0)
            break;
        received.append(buffer, static_cast<std::size_t>(count));
    }
    return received;
}

std::string RawSocket::receiveAnswer(std::chrono::milliseconds wait) {
    std::string received = std::exchange(early_, {});
    char buffer[4096];
    const auto end = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (const std::size_t head = received.find("\r\n\r\n"); head != std::string::npos) {
            const std::size_t length = received.find("Content-Length: ");
            const std::size_t size = head + 4 + (length < head ? std::stoul(received.substr(length + 16)) : 0);
            if (received.size() >= size) {
                early_ = received.substr(size);
                received.resize(size);
                return received;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !ready(descriptor_, POLLIN, left))
            return received;
        const ssize_t count = ::recv(descriptor_, buffer, sizeof buffer, 0);
        if (count <= 0)
            return received;
        received.append(buffer, static_cast<std::size_t>(count));
    }
}

bool RawSocket::closed(std::chrono::milliseconds wait) {
    if (!ready(descriptor_, POLLIN, wait))
        return false;
    char byte = 0;
    const ssize_t count = ::recv(descriptor_, &byte, 1, MSG_PEEK);
    return count == 0 || (count < 0 && errno != EAGAIN);
}

Tricklers::Tricklers(int port, int count) : port_(port), sent_(count, 0) {
    for (int i = 0; i < count; ++i)
        sockets_.emplace_back(port);
}

void Tricklers::step() {
    for (std::size_t i = 0; i < sockets_.size(); ++i) {
        // After the head, the filler header goes on for ever.
        const char next = sent_[i] < HEAD.size() ? HEAD[sent_[i]] : 'a';
        if (sockets_[i].send({&next, 1}, std::chrono::milliseconds(0))) {
            ++sent_[i];
            continue;
        }
        ++cutOff_;
        sockets_[i] = RawSocket(port_);
        sent_[i] = 0;
    }
}

std::string postHead(std::string_view body, std::string_view headers) {
    return "POST /peticion.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
           std::string(headers) + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
}

std::string postFrom(const std::string& from, int port, std::string_view body) {
    RawSocket socket(port, from);
    socket.resetOnClose();
    if (!socket.send(postHead(body)) || !socket.send(body))
        return "";
    const std::string answer = socket.receiveAnswer();
    const std::size_t start = answer.find("\r\n\r\n");
    return start == std::string::npos ? "" : answer.substr(start + 4);
}

std::size_t sendEndlessHeaderLine(int port, std::size_t most) {
    RawSocket socket(port);
    std::size_t taken = 0;
    if (!socket.send(HEAD))
        return taken;
    const std::string chunk(CHUNK_BYTES, 'a');
    while (taken < most && socket.send(chunk))
        taken += chunk.size();
    return taken;
}

} // namespace server
