#pragma once
#include "engine/net/HttpClient.hpp"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <vector>

namespace eng {

struct CurlLibrary;

// The real HTTP client: libcurl's multi interface, driven only from poll(). libcurl is
// opened with the first request; without it every request fails saying so.
class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    // Abandons outstanding requests; their callbacks never run.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void get(const std::string& url, Callback done, float timeoutSeconds = 10.f) override;
    void post(const std::string& url, const std::string& jsonBody, Callback done, float timeoutSeconds = 10.f) override;
    void poll() override;
    bool busy() const override;
    void awaitReplies(float maxSeconds) override;

private:
    struct Transfer;
    struct Finished {
        Callback done;
        HttpResponse response;
    };

    // Sets up one transfer; a POST when `jsonBody` is given.
    void start(const std::string& url, const std::string* jsonBody, Callback done, float timeoutSeconds);
    // The library and the multi handle, set up on first use; false when unavailable.
    bool opened();
    void collectFinished();
    void deliverFinished();

    const CurlLibrary* curl_ = nullptr;
    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
    std::vector<Finished> finished_;
};

} // namespace eng
