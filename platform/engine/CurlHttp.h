#pragma once

// The HTTP client over libcurl, with one worker thread. Certificates are verified, and plain http is spoken to this
// machine only. Connections stay open for the next request, and TLS sessions are resumed when one must be opened.

#include "engine/Http.h"

#include <cstdint>
#include <map>

namespace engine {

struct HttpOptions {
    /// Certificates to trust besides the system's, as a PEM file; empty for none.
    std::string caFile;
    /// A longer answer fails the request.
    std::size_t maxBodyBytes = std::size_t{8} << 20U;
    /// How long destruction waits for the queue to empty.
    Seconds quitGrace{1.5};
};

class CurlHttp : public Http {
public:
    explicit CurlHttp(HttpOptions options = {});
    ~CurlHttp() override;

    void enqueue(HttpRequest request, HttpReceiver receiver) override;
    void sendNow(HttpRequest request, HttpReceiver receiver) override;
    void deliver() override;
    void deliverInBackground() override;

    /// Every request so far has been answered and delivered.
    bool isIdle() const { return receivers_.empty(); }

private:
    class Worker;
    using Ticket = std::uint64_t;

    Ticket keep(HttpReceiver receiver);
    void deliver(bool inBackground);

    /// These stay on the main thread, since they may hold nodes.
    std::map<Ticket, HttpReceiver> receivers_;
    /// Answers that came while the game was in the background, in order.
    std::vector<std::pair<Ticket, HttpResponse>> held_;
    Ticket nextTicket_ = 0;
    std::unique_ptr<Worker> worker_;
};

} // namespace engine
