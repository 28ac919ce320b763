/*
 * Fixes the handle's format to interstitial and leaves the rest to AdHandle.
 */
#include "engine/ads/InterstitialAd.hpp"

namespace eng {

InterstitialAd::InterstitialAd(const std::string& unit) : AdHandle(AdFormat::Interstitial, unit) {}

} // namespace eng
