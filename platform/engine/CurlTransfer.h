#pragma once

// One request as libcurl carries it out, and the rules for where and how it may go. Private to `CurlHttp`.

#include "engine/CurlHttp.h"

#include <curl/curl.h>

namespace engine {

class CurlTransfer {
public:
    /// Starts the request on `multi`, with the TLS sessions of `shared`; both must outlive the transfer.
    CurlTransfer(CURLM* multi, CURLSH* shared, HttpRequest request, const HttpOptions& options);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    CURL* handle() const { return handle_.get(); }
    /// Once libcurl has reported the transfer's end.
    HttpResponse finish(CURLcode result);

private:
    template <class T>
    void set(CURLoption option, T value) {
        curl_easy_setopt(handle(), option, value);
    }
    void setRoute(const std::string& caFile);
    void setMethod();
    std::string describe(CURLcode result) const;
    static std::size_t receive(const char* bytes, std::size_t, std::size_t count, void* transfer);

    CURLM* multi_;
    HttpRequest request_;
    std::size_t maxBodyBytes_;
    std::string body_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

} // namespace engine
