#pragma once
#include "engine/ads/AdHandle.hpp"

#include <functional>
#include <string>

namespace eng {

// A rewarded advertisement of the SDK: created with its unit and loaded with a request; the
// handlers set below hear its events, on the main loop. Shown, it plays to the end to earn
// its reward; the player may close it before and earn nothing.
class RewardedAd : public AdHandle {
public:
    explicit RewardedAd(const std::string& unit);

    std::function<void()> onAdLoaded;
    std::function<void(const std::string& message)> onAdFailedToLoad;
    std::function<void()> onUserEarnedReward;
    std::function<void()> onAdClosed;
    std::function<void(const std::string& message)> onAdFailedToShow;

private:
    void hear(const AdEvent& event) const;
};

} // namespace eng
