#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace board {

// Requests per client address: each address has a bucket of `perSecond` requests (at least
// one) that refills at `perSecond` a second; a request finding it empty is refused. Zero means no limit.
class RateLimiter {
public:
    using Clock = std::function<double()>; // seconds from any fixed start

    explicit RateLimiter(double perSecond, Clock clock = steadySeconds);

    bool allow(const std::string& address);

    static double steadySeconds();

private:
    struct Bucket {
        double tokens = 0;
        double at = 0;
    };

    void forgetIdle(double now);

    double perSecond_;
    double capacity_;
    Clock clock_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    double lastCleanup_ = 0;
};

} // namespace board
