#pragma once
#include "engine/net/HttpClient.hpp"

#include <map>
#include <vector>

namespace eng {

// The HTTP test double: canned replies per address, handed out by poll() like the real
// client's. With nothing canned a request fails as if the network were down.
class FakeHttpClient : public HttpClient {
public:
    // Replies to url with response on the afterPolls-th poll() after the request.
    void respond(const std::string& url, HttpResponse response, int afterPolls = 1);
    // Replies this way to every address that has no reply of its own.
    void respondToOthers(HttpResponse response, int afterPolls = 1);
    // Every address requested so far, in order.
    const std::vector<std::string>& requested() const { return requested_; }

    void get(const std::string& url, Callback done, float timeoutSeconds = 10.f) override;
    void poll() override;
    bool busy() const override { return !pending_.empty(); }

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
    std::vector<Pending> pending_;
    std::vector<std::string> requested_;
};

} // namespace eng
