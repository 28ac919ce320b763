#include "game/replay/ShowMeAd.hpp"

#include "engine/ads/RewardedAd.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/runtime/Settings.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/replay/ReplayLine.hpp"
#include "game/replay/ReplaySession.hpp"

namespace game {
namespace {
constexpr const char* kCaption = "Show me";
constexpr const char* kUnavailable = "Unavailable";
} // namespace

ShowMeAd::ShowMeAd() = default;
ShowMeAd::~ShowMeAd() = default;

void ShowMeAd::describe(eng::TypeBuilder<ShowMeAd>& t) {
    t.field("button", &ShowMeAd::button)
        .field("caption", &ShowMeAd::caption)
        .field("isReady", &ShowMeAd::isReady)
        .field("hasLine", &ShowMeAd::hasLine)
        .operation("watchAdForShowMe", &ShowMeAd::watchAdForShowMe);
}

void ShowMeAd::Awake() {
    hasLine = ReplayLine::storedFor(eng::SceneManager::activeScene().name()).has_value();
    if (!hasLine) gameObject().setActive(false);
}

void ShowMeAd::OnEnable() {
    if (hasLine && !rewardedAd) requestAd();
}

void ShowMeAd::OnDestroy() {
    if (rewardedAd) rewardedAd->destroy();
}

void ShowMeAd::requestAd() {
    setReady(false);
    earned_ = false;
    if (caption) caption->text = kCaption;
    rewardedAd = std::make_unique<eng::RewardedAd>(eng::Settings::current().text("adRewardedId"));
    rewardedAd->onAdLoaded = [this] { setReady(true); };
    rewardedAd->onAdFailedToLoad = [this](const std::string&) {
        if (caption) caption->text = kUnavailable;
    };
    rewardedAd->onUserEarnedReward = [this] {
        earned_ = true;
        ReplaySession::showMe();
    };
    rewardedAd->onAdClosed = [this] {
        setReady(false);
        if (earned_) return;
        // Closed before its end: no hint, and another advertisement for the next try (asked
        // for once this one's handlers are done).
        invoke(0.f, [this] {
            rewardedAd->destroy();
            requestAd();
        });
    };
    rewardedAd->loadAd(eng::AdRequest{});
}

void ShowMeAd::setReady(bool ready) {
    isReady = ready;
    if (button) button->interactable = ready;
}

void ShowMeAd::watchAdForShowMe() {
    if (isReady && rewardedAd && rewardedAd->isLoaded()) rewardedAd->show();
}

} // namespace game
