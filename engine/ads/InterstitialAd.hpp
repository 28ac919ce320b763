#pragma once
#include "engine/ads/AdHandle.hpp"

namespace eng {

// A full-screen advertisement of the SDK: created with its unit, loaded with a request,
// asked whether it has loaded and shown; the player closes it after a short countdown.
class InterstitialAd : public AdHandle {
public:
    explicit InterstitialAd(const std::string& unit);
};

} // namespace eng
