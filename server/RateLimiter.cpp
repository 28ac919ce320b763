#include "server/RateLimiter.hpp"

#include <algorithm>
#include <chrono>

namespace board {
namespace {

// Past this many addresses, full buckets are dropped (they would allow the same as a new
// one), at most once a second so that many busy addresses cannot make every request pay.
constexpr size_t kRememberedAddresses = 10000;
constexpr double kSecondsBetweenCleanups = 1;

} // namespace

RateLimiter::RateLimiter(double perSecond, Clock clock)
    : perSecond_(perSecond), capacity_(std::max(1.0, perSecond)), clock_(std::move(clock)) {}

double RateLimiter::steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool RateLimiter::allow(const std::string& address) {
    if (perSecond_ <= 0) return true;
    const double now = clock_();
    std::lock_guard lock(mutex_);
    if (buckets_.size() >= kRememberedAddresses && now - lastCleanup_ >= kSecondsBetweenCleanups) forgetIdle(now);
    auto [it, added] = buckets_.try_emplace(address, Bucket{capacity_, now});
    Bucket& bucket = it->second;
    bucket.tokens = std::min(capacity_, bucket.tokens + (now - bucket.at) * perSecond_);
    bucket.at = now;
    if (bucket.tokens < 1) return false;
    bucket.tokens -= 1;
    return true;
}

void RateLimiter::forgetIdle(double now) {
    lastCleanup_ = now;
    std::erase_if(buckets_, [&](const auto& kept) {
        return kept.second.tokens + (now - kept.second.at) * perSecond_ >= capacity_;
    });
}

} // namespace board
