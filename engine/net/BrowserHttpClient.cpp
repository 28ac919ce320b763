#include "engine/net/BrowserHttpClient.hpp"

#include <emscripten/fetch.h>

#include <cstring>

namespace eng {
namespace {

// What one fetch needs until its reply: the body and headers it points at, and where the
// reply goes.
struct Request {
    std::shared_ptr<BrowserHttpClient::Queue> queue;
    HttpClient::Callback done;
    std::string body;
};

const char* const kJsonHeaders[] = {"Content-Type", "application/json", nullptr};

void finished(emscripten_fetch_t* fetch) {
    std::unique_ptr<Request> request(static_cast<Request*>(fetch->userData));
    HttpResponse response;
    response.status = fetch->status;
    if (fetch->data && fetch->numBytes > 0) response.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    // The browser tells a refused, blocked or timed-out request only by its missing status.
    if (response.status == 0) response.error = "no reply from the server";
    emscripten_fetch_close(fetch);
    BrowserHttpClient::Queue& queue = *request->queue;
    --queue.inFlight;
    if (queue.open) queue.finished.push_back({std::move(request->done), std::move(response)});
}
} // namespace

BrowserHttpClient::BrowserHttpClient() : queue_(std::make_shared<Queue>()) {}

BrowserHttpClient::~BrowserHttpClient() { queue_->open = false; }

void BrowserHttpClient::get(const std::string& url, Callback done, float timeoutSeconds) {
    start("GET", url, nullptr, std::move(done), timeoutSeconds);
}

void BrowserHttpClient::post(const std::string& url, const std::string& jsonBody, Callback done,
                             float timeoutSeconds) {
    start("POST", url, &jsonBody, std::move(done), timeoutSeconds);
}

void BrowserHttpClient::start(const char* method, const std::string& url, const std::string* jsonBody, Callback done,
                              float timeoutSeconds) {
    auto request = std::make_unique<Request>(Request{queue_, std::move(done), jsonBody ? *jsonBody : ""});
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strncpy(attr.requestMethod, method, sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(timeoutSeconds * 1000.f);
    attr.onsuccess = finished;
    attr.onerror = finished;
    if (jsonBody) {
        attr.requestHeaders = kJsonHeaders;
        attr.requestData = request->body.data();
        attr.requestDataSize = request->body.size();
    }
    attr.userData = request.get();
    ++queue_->inFlight;
    // The fetch owns the request from here; finished() gives it back.
    emscripten_fetch(&attr, url.c_str());
    request.release();
}

void BrowserHttpClient::poll() {
    std::vector<Finished> ready;
    ready.swap(queue_->finished);
    for (Finished& f : ready)
        if (f.done) f.done(f.response);
}

bool BrowserHttpClient::busy() const { return queue_->inFlight > 0 || !queue_->finished.empty(); }

} // namespace eng
