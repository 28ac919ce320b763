#include "game/ads/SkipLevelAdScript.hpp"

#include "engine/ads/RewardedAd.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/runtime/Settings.hpp"
#include "game/ads/SkipLevelclicked.hpp"
#include "game/level/Data.hpp"
#include "game/level/Referee.hpp"

namespace game {
namespace {
Referee* levelMaster() {
    eng::GameObject* canvas = eng::SceneManager::find("Canvas");
    return canvas ? canvas->getComponent<Referee>() : nullptr;
}
} // namespace

SkipLevelAdScript::SkipLevelAdScript() = default;
// Defined where RewardedAd is complete, since the unique_ptr member has to delete it.
SkipLevelAdScript::~SkipLevelAdScript() = default;

void SkipLevelAdScript::describe(eng::TypeBuilder<SkipLevelAdScript>& t) {
    t.field("isReady", &SkipLevelAdScript::isReady).operation("UserChoseToWatchAd", &SkipLevelAdScript::UserChoseToWatchAd);
}

void SkipLevelAdScript::Awake() {
    isReady = false;
    rewardedAd = std::make_unique<eng::RewardedAd>(eng::Settings::current().text("adRewardedId"));
    rewardedAd->loadAd(eng::AdRequest{});
    rewardedAd->onAdLoaded = [this] { HandleRewardedAdLoaded(); };
    rewardedAd->onAdFailedToLoad = [this](const std::string& m) { HandleRewardedAdFailedToLoad(m); };
    rewardedAd->onUserEarnedReward = [this] { HandleUserEarnedReward(); };
    rewardedAd->onAdClosed = [this] { HandleRewardedAdClosed(); };
    rewardedAd->onAdFailedToShow = [this](const std::string& m) { HandleRewardedAdFailedToShow(m); };
}

// A load that completed while the game-over panel was hidden makes the button usable as
// soon as the panel shows; one that failed is told there and tried again.
void SkipLevelAdScript::Update() {
    SkipLevelclicked* button = skipButton();
    const bool opened = button && !buttonShown_;
    buttonShown_ = button != nullptr;
    if (opened && loadFailed_) loadAgain(*button);
    if (isReady && button && !button->isEnable()) button->enableBtn();
}

void SkipLevelAdScript::loadAgain(SkipLevelclicked& button) {
    loadFailed_ = false;
    button.setUnavilabe();
    if (rewardedAd) rewardedAd->loadAd(eng::AdRequest{});
}

void SkipLevelAdScript::OnDestroy() {
    // The callbacks hold a plain pointer to this component, so the ad is ended together with it.
    if (rewardedAd) rewardedAd->destroy();
}

SkipLevelclicked* SkipLevelAdScript::skipButton() {
    // Asked every frame: the first active one of the kept list, without copying it.
    for (SkipLevelclicked* button : eng::SceneManager::activeScene().componentsOfType<SkipLevelclicked>())
        if (button->gameObject().activeInHierarchy()) return button;
    return nullptr;
}

void SkipLevelAdScript::UserChoseToWatchAd() {
    // A choice made before the load has finished does nothing and is not remembered.
    if (rewardedAd && rewardedAd->isLoaded()) rewardedAd->show();
}

void SkipLevelAdScript::HandleRewardedAdLoaded() {
    isReady = true;
    if (SkipLevelclicked* button = skipButton()) button->enableBtn();
}

void SkipLevelAdScript::HandleRewardedAdFailedToLoad(const std::string&) {
    loadFailed_ = true;
    if (SkipLevelclicked* button = skipButton()) button->setUnavilabe();
}

void SkipLevelAdScript::HandleUserEarnedReward() {
    Data::setIsNewLevelSkiped(1);
    if (Referee* gm = levelMaster()) gm->skipLevel();
}

void SkipLevelAdScript::HandleRewardedAdClosed() {
    isReady = false;
    if (Referee* gm = levelMaster()) gm->GoToLevelSelectionScene();
}

void SkipLevelAdScript::HandleRewardedAdFailedToShow(const std::string& message) {
    eng::Log::write("HandleRewardedAdFailedToShow event received with message: " + message);
}

} // namespace game
