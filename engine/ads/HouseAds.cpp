#include "engine/ads/HouseAds.hpp"

#include "engine/ads/HouseAdArt.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/Screen.hpp"
#include "engine/input/Input.hpp"

#include <algorithm>

namespace eng {
namespace {
constexpr float kCloseButtonPoints = 40.f;
constexpr float kCloseMarginPoints = 12.f;
} // namespace

HouseAds::HouseAds(Config config) : config_(config) {}

// A draw only when the outcome is in doubt, so a full fill rate leaves the game's random
// level events as they are.
bool HouseAds::fills() const {
    if (config_.fillRate >= 1.f) return true;
    if (config_.fillRate <= 0.f) return false;
    return Random::cosmeticValue() < config_.fillRate;
}

void HouseAds::advance(float realSeconds) {
    // A long stall counts as one capped step, so it cannot swallow a whole countdown at once.
    const float dt = std::min(realSeconds, Time::kMaximumDeltaTime);
    for (auto& [id, ad] : ads_) {
        if (ad.state == AdState::Loading) {
            ad.seconds += dt;
            if (ad.seconds >= config_.loadDelay) finishLoad(ad, fills());
        } else if (ad.state == AdState::Showing) {
            ad.seconds += dt;
            if (ad.format == AdFormat::Rewarded && ad.seconds >= kRewardedSeconds) earnReward(ad);
        }
    }
    // Runs after the clocks have moved, so an interstitial that reaches its close time in this
    // step can already be closed.
    if (AdPlacement* shown = onScreen()) hearCloseButton(*shown);
}

// A press and a release both on the close button close the ad.
void HouseAds::hearCloseButton(AdPlacement& ad) {
    const auto button = closeButton(ad);
    const bool over = button && button->contains(Input::mousePosition());
    // Remembers where the press began. A press made before an interstitial's button appears stores
    // false, so releasing over the new button does not close the ad.
    if (Input::getMouseButtonDown()) closePressed_ = over;
    if (!Input::getMouseButtonUp()) return;
    if (closePressed_ && over) close(ad);
    closePressed_ = false;
}

// The top-right corner, where the close button (or the countdown before it) sits.
ScreenRect HouseAds::corner() {
    // Sizes are in points and scaled to pixels: at 2 pixels per point on a 1080 by 1920 screen,
    // the square is 80 wide and starts at 976, 1816.
    const float size = kCloseButtonPoints * pixelsPerPoint(), margin = kCloseMarginPoints * pixelsPerPoint();
    return {static_cast<float>(Screen::width()) - margin - size, static_cast<float>(Screen::height()) - margin - size,
            size, size};
}

std::optional<ScreenRect> HouseAds::closeButton(const AdPlacement& ad) const {
    if (ad.state != AdState::Showing) return std::nullopt;
    if (ad.format == AdFormat::Interstitial && ad.seconds < kInterstitialCloseSeconds) return std::nullopt;
    return corner();
}

void HouseAds::draw(RenderContext& ctx) const {
    for (const auto& [id, ad] : ads_)
        if (ad.format == AdFormat::Banner && ad.shown && ad.state == AdState::Loaded)
            HouseAdArt::banner(ctx, bannerRect(ad), HouseAdArt::creativeFor(ad.id));
    const AdPlacement* shown = onScreen();
    if (!shown) return;
    if (shown->format == AdFormat::Interstitial)
        HouseAdArt::interstitial(ctx, HouseAdArt::creativeFor(shown->id));
    else
        HouseAdArt::rewarded(ctx, shown->seconds / kRewardedSeconds, kRewardedSeconds - shown->seconds);
    // Without a button the time left is drawn instead: 1.2 seconds into an interstitial the
    // countdown gets 1.8.
    if (auto button = closeButton(*shown))
        HouseAdArt::closeButton(ctx, *button);
    else
        HouseAdArt::countdown(ctx, corner(), kInterstitialCloseSeconds - shown->seconds);
}

} // namespace eng
