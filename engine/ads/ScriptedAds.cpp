/*
 * Applies a scripted outcome to the newest placement in the state that outcome needs: Loading for
 * load results, Showing for the others.
 */
#include "engine/ads/ScriptedAds.hpp"

namespace eng {

bool ScriptedAds::decide(AdFormat format, AdEventKind outcome) {
    const bool isLoad = outcome == AdEventKind::Loaded || outcome == AdEventKind::FailedToLoad;
    AdPlacement* ad = newest(format, isLoad ? AdState::Loading : AdState::Showing);
    // Nothing is waiting for this outcome, and the caller learns so from false.
    if (!ad) return false;
    switch (outcome) {
    case AdEventKind::Loaded: finishLoad(*ad, true); break;
    case AdEventKind::FailedToLoad: finishLoad(*ad, false); break;
    case AdEventKind::EarnedReward: earnReward(*ad); break;
    case AdEventKind::Closed: close(*ad); break;
    // Refused even when an ad is showing.
    case AdEventKind::FailedToShow: return false;
    }
    return true;
}

} // namespace eng
