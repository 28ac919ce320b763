/*
 * Requests a strip of fixed size when the menu wakes and sets its first visibility from
 * openOnStart. After that nothing is polled: the banner changes when showAd or hideAd is called,
 * directly or as a registered operation. Calls made before Awake find no view and do nothing.
 */
#include "game/ads/BannerForMenus.hpp"

#include "engine/ads/BannerView.hpp"
#include "engine/runtime/Services.hpp"
#include "engine/runtime/Settings.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace game {
namespace {
constexpr eng::AdSize kStrip{360, 20};
}

BannerForMenus::BannerForMenus() = default;
// Kept out of the header, where BannerView is incomplete and unique_ptr could not delete it.
BannerForMenus::~BannerForMenus() = default;

void BannerForMenus::describe(eng::TypeBuilder<BannerForMenus>& t) {
    t.field("openOnStart", &BannerForMenus::openOnStart)
        .operation("showAd", &BannerForMenus::showAd)
        .operation("hideAd", &BannerForMenus::hideAd);
}

void BannerForMenus::Awake() {
    const eng::Settings& settings = eng::Settings::current();
    eng::Services::theAds().initialize(settings.text("adAppId"));
    bannerView = std::make_unique<eng::BannerView>(settings.text("adBannerMenuId"), kStrip, eng::AdPosition::Bottom);
    bannerView->loadAd(eng::AdRequest{});
    if (openOnStart)
        showAd();
    else
        hideAd();
}

void BannerForMenus::OnDestroy() {
    // Ends the banner itself; the view object is freed later by the unique_ptr.
    if (bannerView) bannerView->destroy();
}

void BannerForMenus::showAd() {
    if (bannerView) bannerView->show();
}

void BannerForMenus::hideAd() {
    if (bannerView) bannerView->hide();
}

} // namespace game
