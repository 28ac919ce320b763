#include "server/HolderCache.hpp"

#include "server/Token.hpp"

namespace board {

HolderCache::HolderCache(double keepSeconds, size_t mostNames, Clock clock)
    : keepSeconds_(keepSeconds), mostNames_(mostNames), clock_(std::move(clock)) {}

bool HolderCache::confirmed(const std::string& name, const std::string& tokenHash) {
    const double now = clock_();
    std::lock_guard lock(mutex_);
    const auto found = confirmed_.find(name);
    return found != confirmed_.end() && now < found->second.until && sameHash(found->second.tokenHash, tokenHash);
}

// When full, the lapsed confirmations go first, and all of them if none has lapsed: the
// store is asked again, nothing is let through.
void HolderCache::confirm(const std::string& name, const std::string& tokenHash) {
    const double now = clock_();
    std::lock_guard lock(mutex_);
    if (confirmed_.size() >= mostNames_ && !confirmed_.contains(name)) {
        std::erase_if(confirmed_, [now](const auto& kept) { return kept.second.until <= now; });
        if (confirmed_.size() >= mostNames_) confirmed_.clear();
    }
    confirmed_[name] = {tokenHash, now + keepSeconds_};
}

} // namespace board
