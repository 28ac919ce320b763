#include "game/ads/RestartPacing.hpp"

#include "engine/core/GameObject.hpp"
#include "game/ads/TransitionalAd.hpp"
#include "game/level/Data.hpp"

namespace game {
namespace {
constexpr int kWinPanelRestarts = 5;

// A counter of 5 meets the fixed threshold, but with 5 stored the other one needs 6.
bool reached(RestartPacing::Threshold threshold, int counter) {
    if (threshold == RestartPacing::Threshold::AtLeastFive) return counter >= kWinPanelRestarts;
    return counter > Data::getAmountOfGameBetweenTransionalAds();
}
} // namespace

void RestartPacing::run(Threshold threshold, eng::GameObject* transinalAds) {
    if (Data::getTransitionAdsStatus() != 0) return; // interstitials are off
    Data::increaseGamesUntilTransionalAdsCounter();
    if (!reached(threshold, Data::getGamesUntilTransionaladcounter())) return;
    // Reset before the ad is looked for, so a missing object or component still uses up the round.
    Data::resetGamesUntilTransionalAdsCounter();
    if (!transinalAds) return;
    if (auto* ad = transinalAds->getComponent<TransitionalAd>()) ad->showAd();
}

} // namespace game
