#include "engine/net/CurlHttpClient.hpp"

#include <algorithm>
#include <chrono>

#ifndef PLINKORA_VERSION
#define PLINKORA_VERSION "1.0.0"
#endif

namespace eng {
namespace {

const char* const kUserAgent = "Plinkora/" PLINKORA_VERSION;

void initCurlOnce() {
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)result;
}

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
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

CurlHttpClient::CurlHttpClient() {
    initCurlOnce();
    multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    for (auto& [easy, transfer] : transfers_) curl_multi_remove_handle(multi_, easy);
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

void CurlHttpClient::get(const std::string& url, Callback done, float timeoutSeconds) {
    start(url, nullptr, std::move(done), timeoutSeconds);
}

void CurlHttpClient::post(const std::string& url, const std::string& jsonBody, Callback done, float timeoutSeconds) {
    start(url, &jsonBody, std::move(done), timeoutSeconds);
}

void CurlHttpClient::start(const std::string& url, const std::string* jsonBody, Callback done, float timeoutSeconds) {
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    transfer->done = std::move(done);
    CURL* easy = transfer->easy;
    if (!multi_ || !easy) {
        // Even a failure to start is only reported from poll().
        finished_.push_back({std::move(transfer->done), {0, "", "could not start the request"}});
        return;
    }
    const long timeoutMs = std::max(1L, static_cast<long>(timeoutSeconds * 1000.f));
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
    // No alarm signal around name lookups: it would hit whichever thread the game runs.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    if (jsonBody) {
        transfer->headers = curl_slist_append(nullptr, "Content-Type: application/json");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(jsonBody->size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, jsonBody->c_str());
    }
    curl_multi_add_handle(multi_, easy);
    transfers_[easy] = std::move(transfer);
}

void CurlHttpClient::poll() {
    int running = 0;
    curl_multi_perform(multi_, &running);
    collectFinished();
    deliverFinished();
}

bool CurlHttpClient::busy() const { return !transfers_.empty() || !finished_.empty(); }

void CurlHttpClient::awaitReplies(float maxSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(maxSeconds);
    int running = 0;
    curl_multi_perform(multi_, &running);
    while (running > 0 && std::chrono::steady_clock::now() < deadline) {
        curl_multi_poll(multi_, nullptr, 0, 10, nullptr);
        curl_multi_perform(multi_, &running);
    }
    collectFinished();
}

void CurlHttpClient::collectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto found = transfers_.find(message->easy_handle);
        if (found == transfers_.end()) continue;
        Transfer& transfer = *found->second;
        HttpResponse response;
        const CURLcode result = message->data.result;
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
            response.body = std::move(transfer.body);
        } else {
            response.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result);
        }
        finished_.push_back({std::move(transfer.done), std::move(response)});
        curl_multi_remove_handle(multi_, transfer.easy);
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
