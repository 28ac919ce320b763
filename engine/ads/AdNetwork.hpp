#pragma once
#include "engine/ads/AdTypes.hpp"
#include "engine/render/RenderContext.hpp"

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// The advertising SDK as the engine offers it. The game creates banners, interstitials and
// rewarded ads (through BannerView, InterstitialAd and RewardedAd), loads and shows them;
// a provider decides how loads end and what a shown ad does. Events are queued and handed
// to their listeners by deliver(), which the frame loop calls once per frame, so the game
// only ever hears them on the main loop. While a full-screen ad is on screen it covers the
// game, which stands still under it as a phone's game does.
class AdNetwork {
public:
    using Listener = std::function<void(const AdEvent&)>;

    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;
    virtual ~AdNetwork() = default;

    // Starts the SDK for the application; `done` runs during a later frame.
    void initialize(const std::string& appId, std::function<void()> done = {});
    AdId create(AdFormat format, const std::string& unit, AdSize size = {}, AdPosition position = AdPosition::Top);
    void listen(AdId id, Listener listener);
    void load(AdId id, const AdRequest& request);
    bool isLoaded(AdId id) const;
    // A banner goes on screen (once loaded); a loaded full-screen ad covers the game, and
    // one that has not loaded fails to show.
    void show(AdId id);
    void hide(AdId id);
    void destroy(AdId id);
    const AdPlacement* find(AdId id) const;

    // The engine's side.
    // True while a full-screen ad is on screen.
    bool coversGame() const;
    // Advances the provider's own time by `realSeconds`: load delays, the countdown and the
    // close button of the ad on screen.
    virtual void advance(float realSeconds);
    // Hands the queued events to their listeners.
    void deliver();
    // Draws what is on screen over the game.
    virtual void draw(RenderContext& ctx) const;
    // The screen rectangle of an ad element by path ("Ads/Rewarded/CloseButton"), for taps
    // aimed at it; nothing when it is not on screen.
    std::optional<ScreenRect> rectOf(const std::string& path) const;
    // Decides an outcome from outside (a test or an input script): a load's end, a reward
    // or a close of the newest ad of `format`; false when this provider takes no such
    // decisions or no ad waits for one.
    virtual bool decide(AdFormat format, AdEventKind outcome);
    // Every ad, and what was shown since the run began, for the state dump.
    nlohmann::json describe() const;

    // The ad network of the running engine, which the ad objects are made in.
    static void install(AdNetwork* network);
    static AdNetwork& current();

    // Pixels of one point on the current screen.
    static float pixelsPerPoint();
    // Where a banner shows on the current screen, in pixels from the bottom-left corner.
    static ScreenRect bannerRect(const AdPlacement& banner);

protected:
    // A provider ends each requested load with finishLoad, when it sees fit.
    AdNetwork() = default;

    // The close button of the full-screen ad on screen, when it shows one.
    virtual std::optional<ScreenRect> closeButton(const AdPlacement& ad) const;

    void finishLoad(AdPlacement& ad, bool filled);
    void earnReward(AdPlacement& ad);
    void close(AdPlacement& ad);
    // The full-screen ad on screen, if any.
    AdPlacement* onScreen();
    const AdPlacement* onScreen() const;
    // The newest ad of a format in a state, if any.
    AdPlacement* newest(AdFormat format, AdState state);

    std::map<AdId, AdPlacement> ads_;

private:
    struct Queued {
        AdId id;
        AdEvent event;
    };
    struct Shown {
        AdFormat format;
        std::string unit;
        std::string what;
    };

    void queue(const AdPlacement& ad, AdEventKind kind, std::string message = "");
    void remember(const AdPlacement& ad, const std::string& what);

    std::map<AdId, Listener> listeners_;
    std::vector<Queued> queue_;
    std::vector<std::function<void()>> initialized_;
    std::vector<Shown> history_;
    std::string appId_;
    AdId nextId_ = 1;
};

} // namespace eng
