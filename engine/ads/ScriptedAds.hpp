#pragma once
#include "engine/ads/AdNetwork.hpp"

namespace eng {

// The ad network of tests and scripted runs: loads wait until a test or an input script
// decides how they end, and an ad on screen earns its reward or closes when told to.
class ScriptedAds : public AdNetwork {
public:
    // Loaded or FailedToLoad ends the newest pending load of `format`; EarnedReward and
    // Closed act on the ad of `format` on screen.
    bool decide(AdFormat format, AdEventKind outcome) override;
};

} // namespace eng
