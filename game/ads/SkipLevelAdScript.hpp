#pragma once
#include "engine/core/Component.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <memory>
#include <string>

namespace eng {
class RewardedAd;
}

namespace game {

class SkipLevelclicked;

// The rewarded advertisement that skips a lost level: loaded when the level starts, it
// makes the skip button usable, and watched to the end it stores the level as finished
// and returns to the map. A load that failed is told on the skip button and tried again
// each time the game-over panel opens, so the button never waits on a load that has ended.
class SkipLevelAdScript : public eng::Component {
public:
    std::unique_ptr<eng::RewardedAd> rewardedAd;
    // An advertisement has loaded and has not been closed yet.
    bool isReady = false;

    SkipLevelAdScript();
    ~SkipLevelAdScript() override;
    static void describe(eng::TypeBuilder<SkipLevelAdScript>& t);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void UserChoseToWatchAd();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();
    void HandleRewardedAdFailedToShow(const std::string& message);

private:
    // The skip button on an open game-over panel, if any.
    static SkipLevelclicked* skipButton();
    void loadAgain(SkipLevelclicked& button);

    bool loadFailed_ = false;  // the last load ended without an advertisement
    bool buttonShown_ = false; // the skip button was on an open panel last frame
};

} // namespace game
