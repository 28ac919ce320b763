#pragma once
#include "engine/ads/AdNetwork.hpp"

namespace eng {

// The game's own ad network, used when no outside network is wired in: it fills
// placements with house advertisements for the game's levels, challenges and leaderboard.
// A load ends after `loadDelay` real seconds and fills with the chance `fillRate` (0 to 1),
// so that slow and failed loads can be seen. An interstitial offers its close button
// after a short countdown; a rewarded ad counts down while it plays, earns its reward at
// the end and can be closed at any time.
class HouseAds : public AdNetwork {
public:
    struct Config {
        float fillRate = 1.f;
        float loadDelay = 1.f;
    };

    static constexpr float kInterstitialCloseSeconds = 3.f;
    static constexpr float kRewardedSeconds = 5.f;

    explicit HouseAds(Config config);

    void advance(float realSeconds) override;
    void draw(RenderContext& ctx) const override;

protected:
    std::optional<ScreenRect> closeButton(const AdPlacement& ad) const override;

private:
    static ScreenRect corner();
    bool fills() const;
    void hearCloseButton(AdPlacement& ad);

    Config config_;
    bool closePressed_ = false;
};

} // namespace eng
