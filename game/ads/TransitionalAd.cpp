/*
 * Requests one interstitial in Awake and shows it later only if it has loaded by then; otherwise
 * showAd does nothing and does not wait.
 */
#include "game/ads/TransitionalAd.hpp"

#include "engine/ads/InterstitialAd.hpp"
#include "engine/runtime/Settings.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace game {

TransitionalAd::TransitionalAd() = default;
// Defined here, where InterstitialAd is a complete type, because the unique_ptr member must be
// able to delete it.
TransitionalAd::~TransitionalAd() = default;

void TransitionalAd::describe(eng::TypeBuilder<TransitionalAd>& t) { t.operation("showAd", &TransitionalAd::showAd); }

void TransitionalAd::Awake() { RequestInterstitial(); }

void TransitionalAd::OnDestroy() {
    if (interstitial) interstitial->destroy();
}

void TransitionalAd::RequestInterstitial() {
    interstitial = std::make_unique<eng::InterstitialAd>(eng::Settings::current().text("adInterstitialId"));
    interstitial->loadAd(eng::AdRequest{});
}

void TransitionalAd::showAd() {
    if (interstitial && interstitial->isLoaded()) interstitial->show();
}

} // namespace game
