#pragma once
#include <functional>
#include <string>

namespace eng {

// What came back from one request.
struct HttpResponse {
    // The HTTP status code; 0 when no reply arrived.
    int status = 0;
    // The body as received.
    std::string body;
    // Why the request failed (refused, timed out, unknown host...); empty when a reply arrived.
    std::string error;
    // True for a reply with a 2xx status.
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

// Fetches text resources and posts JSON without ever holding up a frame. Replies are
// queued and handed out by poll(), which the main loop calls once per frame, so game code
// only ever sees them on the main thread and never from inside get() or post().
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;
    // Starts a GET of url; done runs during a later poll() with the reply or the error.
    virtual void get(const std::string& url, Callback done, float timeoutSeconds = 10.f) = 0;
    // Starts a POST of `jsonBody` (sent as application/json) to url; done as for get().
    virtual void post(const std::string& url, const std::string& jsonBody, Callback done,
                      float timeoutSeconds = 10.f) = 0;
    // Advances outstanding requests without waiting and delivers the finished ones.
    virtual void poll() = 0;
    // True while some request has not been delivered yet.
    virtual bool busy() const = 0;
    // Waits, at most `maxSeconds`, until every request in flight has its reply, and keeps
    // the replies for the next poll(). Only a headless run calls it, between frames, so
    // that a reply arrives on the frame after its request however slow the network is.
    virtual void awaitReplies(float maxSeconds) = 0;
};

} // namespace eng
