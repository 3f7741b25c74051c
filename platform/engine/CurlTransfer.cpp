#include "engine/CurlTransfer.h"

#include "engine/Url.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

constexpr long MAX_REDIRECTS = 5;

/// At least 1, because libcurl takes 0 for no limit.
long timeoutMilliseconds(Seconds span) {
    return std::max<long>(1, std::chrono::ceil<std::chrono::milliseconds>(span).count());
}

} // namespace

CurlTransfer::CurlTransfer(CURLM* multi, CURLSH* shared, HttpRequest request, const HttpOptions& options)
    : multi_(multi), request_(std::move(request)), maxBodyBytes_(options.maxBodyBytes) {
    // The multi handle keeps the connections open for the next transfer to the same server, and the shared handle
    // the TLS sessions, so that a new connection resumes one instead of making a new one.
    set(CURLOPT_SHARE, shared);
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
    const auto url = Url::parse(request_.url);
    const bool local = url && url->isLoopback();
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, local ? "http,https" : "https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    if (!caFile.empty())
        set(CURLOPT_CAINFO, caFile.c_str());
    if (local)
        set(CURLOPT_PROXY, "");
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
        response.tooLong = result == CURLE_WRITE_ERROR;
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
