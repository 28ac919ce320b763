#pragma once
#include "engine/net/HttpClient.hpp"

#include <map>
#include <vector>

namespace eng {

// The HTTP test double: canned replies per address, handed out by poll() like the real
// client's. With nothing canned a request fails as if the network were down.
class FakeHttpClient : public HttpClient {
public:
    // One request as it was made.
    struct Sent {
        std::string method; // "GET" or "POST"
        std::string url;
        std::string body; // empty for a GET
    };

    // Replies to url with response on the afterPolls-th poll() after the request.
    void respond(const std::string& url, HttpResponse response, int afterPolls = 1);
    // Replies this way to every address that has no reply of its own.
    void respondToOthers(HttpResponse response, int afterPolls = 1);
    // Every address requested so far, in order.
    std::vector<std::string> requested() const;
    // Every request made so far, in order.
    const std::vector<Sent>& sent() const { return sent_; }

    void get(const std::string& url, Callback done, float timeoutSeconds = 10.f) override;
    void post(const std::string& url, const std::string& jsonBody, Callback done, float timeoutSeconds = 10.f) override;
    void poll() override;
    bool busy() const override { return !pending_.empty(); }
    // Canned replies need no waiting: they come on their poll.
    void awaitReplies(float) override {}

private:
    struct Canned {
        HttpResponse response;
        int afterPolls = 1;
    };
    struct Pending {
        Callback done;
        HttpResponse response;
        int pollsLeft = 1;
    };

    std::map<std::string, Canned> canned_;
    Canned others_{{0, "", "no network"}, 1};
    void start(Sent request, Callback done);

    std::vector<Pending> pending_;
    std::vector<Sent> sent_;
};

} // namespace eng
