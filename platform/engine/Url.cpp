/*
 * Splits an http or https address into its pieces with libcurl and tells whether its host is the
 * local machine. `parse` gives nothing for any other scheme or for text that libcurl rejects.
 */
#include "engine/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace engine {
namespace {

/// Empty when the address has no such piece.
std::string pieceOf(CURLU* url, CURLUPart piece) {
    char* text = nullptr;
    if (curl_url_get(url, piece, &text, 0) != CURLUE_OK)
        return {};
    // The string is copied before the temporary owner frees libcurl's buffer at the end of the
    // statement.
    return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
}

} // namespace

std::optional<Url> Url::parse(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    const std::string scheme = pieceOf(parsed.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https")
        return std::nullopt;

    const std::string host = pieceOf(parsed.get(), CURLUPART_HOST);
    const std::string port = pieceOf(parsed.get(), CURLUPART_PORT);
    // An IPv6 host loses its brackets in `host`, as `isLoopback` expects, but keeps them in
    // `origin`: "[::1]" becomes "::1". The origin names a port only when the address does.
    return Url{.secure = scheme == "https",
               .host = host.starts_with('[') ? host.substr(1, host.size() - 2) : host,
               .origin = scheme + "://" + host + (port.empty() ? "" : ":" + port),
               .path = pieceOf(parsed.get(), CURLUPART_PATH)};
}

bool Url::isLoopback() const {
    in_addr address{};
    // The whole block counts, so any IPv4 address whose first byte is 127 is loopback.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "::1";
}

} // namespace engine
