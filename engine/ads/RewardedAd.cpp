/*
 * Subscribes to its own placement's events when constructed and passes each one to the handler for
 * its kind.
 */
#include "engine/ads/RewardedAd.hpp"

#include "engine/ads/AdNetwork.hpp"

namespace eng {

RewardedAd::RewardedAd(const std::string& unit) : AdHandle(AdFormat::Rewarded, unit) {
    // The listener holds this object's address, and handlers are looked up when an event arrives,
    // so they can be set after construction.
    network().listen(id(), [this](const AdEvent& event) { hear(event); });
}

void RewardedAd::hear(const AdEvent& event) const {
    // Calling an empty std::function throws, so unset handlers are skipped.
    const auto call = [](const auto& handler, const auto&... args) {
        if (handler) handler(args...);
    };
    switch (event.kind) {
    case AdEventKind::Loaded: call(onAdLoaded); break;
    case AdEventKind::FailedToLoad: call(onAdFailedToLoad, event.message); break;
    case AdEventKind::EarnedReward: call(onUserEarnedReward); break;
    case AdEventKind::Closed: call(onAdClosed); break;
    case AdEventKind::FailedToShow: call(onAdFailedToShow, event.message); break;
    }
}

} // namespace eng
