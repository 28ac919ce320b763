/*
 * Runs HTTP requests through libcurl without a thread of its own. start() sets up an easy handle
 * and keeps its Transfer in transfers_ under that handle. poll() lets libcurl move data,
 * collectFinished() turns ended transfers into replies in finished_, and deliverFinished() runs
 * their callbacks. Requests that cannot start go straight into finished_, so their callers hear of
 * it the same way. awaitReplies() collects replies but leaves the delivery to poll().
 */
#include "engine/net/CurlHttpClient.hpp"

#include "engine/net/CurlLibrary.hpp"

#include <algorithm>
#include <chrono>

#ifndef PLINKORA_VERSION
#define PLINKORA_VERSION "1.0.0"
#endif

namespace eng {
namespace {

const char* const kUserAgent = "Plinkora/" PLINKORA_VERSION;

// libcurl may hand over the body in several pieces. Returning any count other than the bytes given
// would make it abort the transfer.
size_t appendBody(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

} // namespace

// One request in flight: the easy handle and what it writes into.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    Callback done;
    std::string body;
    curl_slist* headers = nullptr;
    // libcurl keeps the address of this buffer and of the body, so a Transfer must not move in
    // memory; the map holds it by pointer for that. The buffer starts empty so that
    // collectFinished() can tell whether a message was written.
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        const CurlLibrary& curl = *CurlLibrary::get(); // a transfer exists only once it opened
        // The handle goes before the header list, because libcurl does not copy the list and the
        // handle still refers to it.
        curl.easyCleanup(easy);
        curl.slistFreeAll(headers);
    }
};

CurlHttpClient::CurlHttpClient() = default;

CurlHttpClient::~CurlHttpClient() {
    if (!multi_) return;
    // Each easy handle must leave the multi handle before clearing the map cleans it up, and the
    // multi handle itself goes last.
    for (auto& [easy, transfer] : transfers_) curl_->multiRemoveHandle(multi_, easy);
    transfers_.clear();
    curl_->multiCleanup(multi_);
}

bool CurlHttpClient::opened() {
    // If libcurl was found but its set-up failed, curl_ stays set and later calls return false
    // without another try. If it was not found, curl_ stays null and the next request asks again.
    if (!multi_ && !curl_) {
        curl_ = CurlLibrary::get();
        if (curl_ && curl_->globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl_->multiInit();
    }
    return multi_ != nullptr;
}

void CurlHttpClient::get(const std::string& url, Callback done, float timeoutSeconds) {
    start(url, nullptr, std::move(done), timeoutSeconds);
}

void CurlHttpClient::post(const std::string& url, const std::string& jsonBody, Callback done, float timeoutSeconds) {
    start(url, &jsonBody, std::move(done), timeoutSeconds);
}

void CurlHttpClient::start(const std::string& url, const std::string* jsonBody, Callback done, float timeoutSeconds) {
    // Even a failure to start is only reported from poll().
    if (!opened()) {
        finished_.push_back({std::move(done), {0, "", "no network: libcurl is not installed"}});
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_->easyInit();
    transfer->done = std::move(done);
    CURL* easy = transfer->easy;
    if (!easy) {
        finished_.push_back({std::move(transfer->done), {0, "", "could not start the request"}});
        return;
    }
    // Zero would mean no time limit to libcurl, hence the floor of 1 ms: 0.0005 s is cut to 0 and
    // raised to 1, while 10 s gives 10000.
    const long timeoutMs = std::max(1L, static_cast<long>(timeoutSeconds * 1000.f));
    curl_->easySetopt(easy, CURLOPT_URL, url.c_str());
    curl_->easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed, so their targets are held to the same two protocols as the first
    // address.
    curl_->easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_->easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_->easySetopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_->easySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_->easySetopt(easy, CURLOPT_USERAGENT, kUserAgent);
    // No alarm signal around name lookups: it would hit whichever thread the game runs.
    curl_->easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_->easySetopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl_->easySetopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    curl_->easySetopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    if (jsonBody) {
        transfer->headers = curl_->slistAppend(nullptr, "Content-Type: application/json");
        curl_->easySetopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        // The size must be set before the body, since COPYPOSTFIELDS copies that many bytes during
        // the call. The copy is needed because the caller's string may be gone by the time the
        // request is sent.
        curl_->easySetopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(jsonBody->size()));
        curl_->easySetopt(easy, CURLOPT_COPYPOSTFIELDS, jsonBody->c_str());
    }
    // Nothing is sent yet; the transfer first advances at the next multiPerform.
    curl_->multiAddHandle(multi_, easy);
    transfers_[easy] = std::move(transfer);
}

void CurlHttpClient::poll() {
    if (multi_) {
        int running = 0;
        curl_->multiPerform(multi_, &running);
        collectFinished();
    }
    // Runs without a multi handle too, since start() queues its failures even when libcurl is
    // missing.
    deliverFinished();
}

bool CurlHttpClient::busy() const { return !transfers_.empty() || !finished_.empty(); }

void CurlHttpClient::awaitReplies(float maxSeconds) {
    if (!multi_) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(maxSeconds);
    int running = 0;
    curl_->multiPerform(multi_, &running);
    while (running > 0 && std::chrono::steady_clock::now() < deadline) {
        // Waits up to 10 ms for network activity, so the loop does not spin and still looks at the
        // deadline regularly.
        curl_->multiPoll(multi_, nullptr, 0, 10, nullptr);
        curl_->multiPerform(multi_, &running);
    }
    // Transfers still running at the deadline stay in transfers_ and go on with later polls.
    collectFinished();
}

void CurlHttpClient::collectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_->multiInfoRead(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto found = transfers_.find(message->easy_handle);
        if (found == transfers_.end()) continue;
        Transfer& transfer = *found->second;
        HttpResponse response;
        const CURLcode result = message->data.result;
        // This only means that a reply arrived: a 404 also comes this way, with an empty error and
        // status 404.
        if (result == CURLE_OK) {
            long status = 0;
            curl_->easyGetinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
            response.body = std::move(transfer.body);
        } else {
            // libcurl does not fill the buffer for every failure, so the general text for the code
            // stands in.
            response.error = transfer.errorText[0] ? transfer.errorText : curl_->easyStrerror(result);
        }
        finished_.push_back({std::move(transfer.done), std::move(response)});
        // Detach first, since erasing the entry destroys the Transfer and cleans up its handle.
        // The message belongs to libcurl and must not be read after this call.
        curl_->multiRemoveHandle(multi_, transfer.easy);
        transfers_.erase(found);
    }
}

void CurlHttpClient::deliverFinished() {
    // Take the batch first: a callback may start new requests, which wait for a later poll.
    std::vector<Finished> batch;
    batch.swap(finished_);
    for (auto& item : batch)
        if (item.done) item.done(item.response);
}

} // namespace eng
