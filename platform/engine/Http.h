#pragma once

// The HTTP client as the game sees it. Transfers run elsewhere; callbacks run inside `deliver`, on the main thread, and
// only while their owner lives.

#include "engine/Clock.h"
#include "engine/Ref.h"

#include <optional>
#include <string>

namespace engine {

struct HttpRequest {
    std::string url;
    /// Posted when present; otherwise the request is a GET.
    std::optional<std::string> body;
    Seconds connectTimeout{20};
    /// For the whole transfer, counted from when its turn comes.
    Seconds readTimeout{30};
};

struct HttpResponse {
    /// The transfer completed with a status of 2xx.
    bool succeeded = false;
    long status = 0;
    std::string body;
    std::string error;
    /// The answer ran past the client's limit and was cut off there: asking again would fetch the same.
    bool tooLong = false;
};

/// Who is told of a response. Left empty, nobody is, and the request is still sent.
struct HttpReceiver {
    Lifetime owner;
    std::function<void(const HttpResponse&)> callback;
    /// Told also while the game is in the background, when the others wait for it to return.
    bool inBackground = false;

    void operator()(const HttpResponse& response) const {
        if (callback && owner.isAlive())
            callback(response);
    }
};

class Http : public Service<Http> {
public:
    virtual ~Http() = default;

    /// Sent one at a time, and answered, strictly in posting order.
    virtual void enqueue(HttpRequest request, HttpReceiver receiver) = 0;
    /// Sent without waiting for the queue.
    virtual void sendNow(HttpRequest request, HttpReceiver receiver) = 0;
    /// Hands over the responses that have arrived, each in its turn.
    virtual void deliver() = 0;
    /// Likewise, but only to the receivers that are told in the background. A client without a background has none.
    virtual void deliverInBackground() {}
};

inline Http& http() {
    return Http::current();
}

} // namespace engine
