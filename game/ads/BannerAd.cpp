#include "game/ads/BannerAd.hpp"

#include "engine/ads/BannerView.hpp"
#include "engine/device/Screen.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/runtime/Services.hpp"
#include "engine/runtime/Settings.hpp"
#include "game/level/LevelState.hpp"

namespace game {

// Defined here because the header only declares BannerView, and unique_ptr needs the complete type
// to delete it.
BannerAd::BannerAd() = default;
BannerAd::~BannerAd() = default;

void BannerAd::describe(eng::TypeBuilder<BannerAd>&) {}

void BannerAd::Awake() {
    const eng::Settings& settings = eng::Settings::current();
    eng::Services::theAds().initialize(settings.text("adAppId"));
    // Worked out from the screen's pixels, and so given in pixels.
    const eng::AdSize size{eng::Screen::width() / 16, static_cast<int>(eng::Screen::height() * 0.25), true};
    bannerView = std::make_unique<eng::BannerView>(settings.text("adBannerLevelId"), size, eng::AdPosition::TopRight);
    bannerView->loadAd(eng::AdRequest{});
    bannerView->hide();
}

void BannerAd::Update() {
    if (!bannerView) return;
    if (LevelState::current().gameIsPaused)
        bannerView->show();
    else
        bannerView->hide();
}

void BannerAd::OnDestroy() {
    if (bannerView) bannerView->destroy();
}

} // namespace game
