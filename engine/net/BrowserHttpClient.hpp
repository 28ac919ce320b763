#pragma once
#include "engine/net/HttpClient.hpp"

#include <memory>
#include <vector>

namespace eng {

// HTTP in a web browser: each request is a fetch, which the browser carries out between
// frames; replies wait in a queue until poll() hands them out. A page may only reach the
// site that served it, or services that allow it by their CORS headers.
class BrowserHttpClient : public HttpClient {
public:
    BrowserHttpClient();
    // Requests still out are abandoned: their replies are dropped and their callbacks never run.
    ~BrowserHttpClient() override;
    BrowserHttpClient(const BrowserHttpClient&) = delete;
    BrowserHttpClient& operator=(const BrowserHttpClient&) = delete;

    void get(const std::string& url, Callback done, float timeoutSeconds = 10.f) override;
    void post(const std::string& url, const std::string& jsonBody, Callback done, float timeoutSeconds = 10.f) override;
    void poll() override;
    bool busy() const override;
    // A page cannot wait for the network inside a frame; replies come when the browser has them.
    void awaitReplies(float) override {}

    struct Finished {
        Callback done;
        HttpResponse response;
    };
    // Shared with every request in flight, so that a reply arriving after the client has
    // gone has somewhere to land.
    struct Queue {
        std::vector<Finished> finished;
        int inFlight = 0;
        bool open = true;
    };

private:
    void start(const char* method, const std::string& url, const std::string* jsonBody, Callback done,
               float timeoutSeconds);

    std::shared_ptr<Queue> queue_;
};

} // namespace eng
