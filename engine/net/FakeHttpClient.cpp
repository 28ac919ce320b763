/*
 * Plays back prepared replies without a network. start() picks the reply for the address, or the
 * general one, and queues a copy with its countdown; poll() counts down and runs the callbacks
 * that are due.
 */
#include "engine/net/FakeHttpClient.hpp"

namespace eng {

void FakeHttpClient::respond(const std::string& url, HttpResponse response, int afterPolls) {
    canned_[url] = {std::move(response), afterPolls};
}

void FakeHttpClient::respondToOthers(HttpResponse response, int afterPolls) {
    others_ = {std::move(response), afterPolls};
}

std::vector<std::string> FakeHttpClient::requested() const {
    std::vector<std::string> urls;
    for (const Sent& s : sent_) urls.push_back(s.url);
    return urls;
}

void FakeHttpClient::get(const std::string& url, Callback done, float) { start({"GET", url, ""}, std::move(done)); }

void FakeHttpClient::post(const std::string& url, const std::string& jsonBody, Callback done, float) {
    start({"POST", url, jsonBody}, std::move(done));
}

void FakeHttpClient::start(Sent request, Callback done) {
    auto found = canned_.find(request.url);
    const Canned& canned = found != canned_.end() ? found->second : others_;
    // The reply is copied now, so a later respond() does not change a request already made.
    pending_.push_back({std::move(done), canned.response, canned.afterPolls});
    sent_.push_back(std::move(request));
}

void FakeHttpClient::poll() {
    // Pick the due replies first: a callback may request again, and that waits for a later poll.
    std::vector<Pending> due;
    std::vector<Pending> waiting;
    for (auto& item : pending_)
        (--item.pollsLeft <= 0 ? due : waiting).push_back(std::move(item));
    // Stored before any callback runs, so that requests made by callbacks join this list and are
    // not overwritten.
    pending_ = std::move(waiting);
    for (auto& item : due)
        if (item.done) item.done(item.response);
}

} // namespace eng
