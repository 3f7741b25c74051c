#include "engine/CurlTransfer.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

constexpr long MAX_REDIRECTS = 5;

/// Reads the host with libcurl's own parser, so that the check and the transfer cannot disagree about it.
std::string hostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return {};
    return std::unique_ptr<char, decltype(&curl_free)>(host, curl_free).get();
}

bool isLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

/// At least 1, because libcurl takes 0 for no limit.
long timeoutMilliseconds(Seconds span) {
    return std::max<long>(1, std::chrono::ceil<std::chrono::milliseconds>(span).count());
}

} // namespace

CurlTransfer::CurlTransfer(CURLM* multi, HttpRequest request, const HttpOptions& options)
    : multi_(multi), request_(std::move(request)), maxBodyBytes_(options.maxBodyBytes) {
    setRoute(options.caFile);
    setMethod();
    set(CURLOPT_CONNECTTIMEOUT_MS, timeoutMilliseconds(request_.connectTimeout));
    set(CURLOPT_TIMEOUT_MS, timeoutMilliseconds(request_.readTimeout));
    set(CURLOPT_WRITEFUNCTION, &CurlTransfer::receive);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_NOSIGNAL, 1L);
    // Ending the transfer does not wait for a stuck name lookup.
    set(CURLOPT_QUICK_EXIT, 1L);
    curl_multi_add_handle(multi_, handle());
}

CurlTransfer::~CurlTransfer() {
    curl_multi_remove_handle(multi_, handle());
}

void CurlTransfer::setRoute(const std::string& caFile) {
    const bool local = isLoopback(hostOf(request_.url));
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, local ? "http,https" : "https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    if (!caFile.empty())
        set(CURLOPT_CAINFO, caFile.c_str());
    if (local) {
        set(CURLOPT_PROXY, "");
        // Connecting costs nothing here, while an idle connection holds one of the server's threads.
        set(CURLOPT_FORBID_REUSE, 1L);
    }
}

void CurlTransfer::setMethod() {
    // Only a GET follows redirects: a posted body may hold a token.
    if (!request_.body) {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        return;
    }
    set(CURLOPT_POSTFIELDS, request_.body->data());
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
    // Left to itself libcurl declares a web form, which servers parse and hold to a few kilobytes.
    headers_.reset(curl_slist_append(nullptr, "Content-Type: application/json"));
    set(CURLOPT_HTTPHEADER, headers_.get());
}

std::size_t CurlTransfer::receive(const char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    if (self.body_.size() + count > self.maxBodyBytes_)
        return CURL_WRITEFUNC_ERROR;
    self.body_.append(bytes, count);
    return count;
}

HttpResponse CurlTransfer::finish(CURLcode result) {
    HttpResponse response;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &response.status);
    if (result != CURLE_OK) {
        response.error = describe(result);
        return response;
    }
    response.body = std::move(body_);
    response.succeeded = response.status >= 200 && response.status < 300;
    if (!response.succeeded)
        response.error = fmt::format("The server answered with status {}", response.status);
    return response;
}

std::string CurlTransfer::describe(CURLcode result) const {
    if (result == CURLE_UNSUPPORTED_PROTOCOL)
        return "Only https is accepted, or http to this machine";
    if (result == CURLE_WRITE_ERROR)
        return fmt::format("The answer is longer than {} bytes", maxBodyBytes_);
    return curl_easy_strerror(result);
}

} // namespace engine
