#include "engine/ads/AdNetwork.hpp"

#include "engine/device/Screen.hpp"

#include <algorithm>
#include <stdexcept>
#include <nlohmann/json.hpp>
#include <utility>

namespace eng {
namespace {
constexpr float kPointsOnShortSide = 360.f;

// Not owned: install() only stores the pointer, so the network must outlive its use through
// current().
AdNetwork* g_current = nullptr;

const char* formatName(AdFormat f) {
    switch (f) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    }
    return "";
}

const char* stateName(AdState s) {
    switch (s) {
    case AdState::Created: return "created";
    case AdState::Loading: return "loading";
    case AdState::Loaded: return "loaded";
    case AdState::FailedToLoad: return "failedToLoad";
    case AdState::Showing: return "showing";
    case AdState::Closed: return "closed";
    }
    return "";
}

const char* positionName(AdPosition p) {
    switch (p) {
    case AdPosition::Top: return "top";
    case AdPosition::Bottom: return "bottom";
    case AdPosition::TopLeft: return "topLeft";
    case AdPosition::TopRight: return "topRight";
    case AdPosition::BottomLeft: return "bottomLeft";
    case AdPosition::BottomRight: return "bottomRight";
    case AdPosition::Center: return "center";
    }
    return "";
}

nlohmann::json rectJson(const ScreenRect& r) { return nlohmann::json::array({r.x, r.y, r.w, r.h}); }

bool fullScreen(const AdPlacement& ad) { return ad.format != AdFormat::Banner; }
} // namespace

void AdNetwork::initialize(const std::string& appId, std::function<void()> done) {
    appId_ = appId;
    // Only stored here, so the callback never runs inside initialize() itself.
    if (done) initialized_.push_back(std::move(done));
}

AdId AdNetwork::create(AdFormat format, const std::string& unit, AdSize size, AdPosition position) {
    AdPlacement ad;
    // Ids start at 1 and only rise, so 0 can stand for "no ad" and the map's order is the order of
    // creation.
    ad.id = nextId_++;
    ad.format = format;
    ad.unit = unit;
    ad.size = size;
    ad.position = position;
    ads_[ad.id] = ad;
    return ad.id;
}

void AdNetwork::listen(AdId id, Listener listener) {
    // An unknown id is ignored, and a second call replaces the earlier listener.
    if (ads_.count(id)) listeners_[id] = std::move(listener);
}

void AdNetwork::load(AdId id, const AdRequest&) {
    auto it = ads_.find(id);
    // A load that failed may be asked for again, as the SDK allows.
    if (it == ads_.end() || (it->second.state != AdState::Created && it->second.state != AdState::FailedToLoad)) return;
    it->second.state = AdState::Loading;
    it->second.seconds = 0.f;
}

bool AdNetwork::isLoaded(AdId id) const {
    const AdPlacement* ad = find(id);
    return ad && ad->state == AdState::Loaded;
}

void AdNetwork::show(AdId id) {
    auto it = ads_.find(id);
    if (it == ads_.end()) return;
    AdPlacement& ad = it->second;
    if (!fullScreen(ad)) {
        // Allowed before the load has finished; the flag records the wish and does not touch the
        // state.
        ad.shown = true;
        return;
    }
    // A loaded ad also fails while another full-screen ad is showing. It stays Loaded, so it can
    // be shown later.
    if (ad.state != AdState::Loaded || onScreen()) {
        queue(ad, AdEventKind::FailedToShow, "the ad is not ready to be shown");
        return;
    }
    ad.state = AdState::Showing;
    ad.seconds = 0.f;
    remember(ad, "shown");
}

void AdNetwork::hide(AdId id) {
    auto it = ads_.find(id);
    if (it != ads_.end()) it->second.shown = false;
}

void AdNetwork::destroy(AdId id) {
    ads_.erase(id);
    // Events still queued for this ad are dropped in deliver(), which finds no listener for them.
    listeners_.erase(id);
}

const AdPlacement* AdNetwork::find(AdId id) const {
    auto it = ads_.find(id);
    return it == ads_.end() ? nullptr : &it->second;
}

bool AdNetwork::coversGame() const { return onScreen() != nullptr; }

void AdNetwork::advance(float) {}

void AdNetwork::deliver() {
    // The exchange leaves an empty member list behind and loops over the old one, so a callback
    // that adds entries cannot disturb the loop.
    for (auto& done : std::exchange(initialized_, {})) done();
    // A listener may load, show or destroy ads; what it queues waits for the next frame.
    for (const Queued& q : std::exchange(queue_, {})) {
        auto it = listeners_.find(q.id);
        if (it == listeners_.end()) continue;
        // Copied because the listener may destroy its own ad, which would erase the function while
        // it runs.
        Listener listener = it->second;
        listener(q.event);
    }
}

void AdNetwork::draw(RenderContext&) const {}

std::optional<ScreenRect> AdNetwork::rectOf(const std::string& path) const {
    const AdPlacement* ad = onScreen();
    if (!ad) return std::nullopt;
    const std::string expected =
        std::string("Ads/") + (ad->format == AdFormat::Rewarded ? "Rewarded" : "Interstitial") + "/CloseButton";
    // The path must name the format on screen: "Ads/Interstitial/CloseButton" gives nothing while
    // a rewarded ad is showing.
    return path == expected ? closeButton(*ad) : std::nullopt;
}

bool AdNetwork::decide(AdFormat, AdEventKind) { return false; }

nlohmann::json AdNetwork::describe() const {
    nlohmann::json banners = nlohmann::json::array(), interstitials = nlohmann::json::array(),
                   rewarded = nlohmann::json::array(), history = nlohmann::json::array();
    for (const auto& [id, ad] : ads_) {
        nlohmann::json entry{{"unit", ad.unit}, {"state", stateName(ad.state)}};
        if (ad.format == AdFormat::Banner) {
            // Reports what is visible, not the bare flag: a banner that was shown but has not
            // loaded gives false.
            entry["shown"] = ad.shown && ad.state == AdState::Loaded;
            entry["size"] = nlohmann::json::array({ad.size.width, ad.size.height});
            entry["position"] = positionName(ad.position);
            entry["rect"] = rectJson(bannerRect(ad));
            banners.push_back(entry);
        } else if (ad.format == AdFormat::Interstitial) {
            interstitials.push_back(entry);
        } else {
            entry["rewardEarned"] = ad.rewardEarned;
            rewarded.push_back(entry);
        }
    }
    for (const Shown& s : history_) history.push_back({{"format", formatName(s.format)}, {"unit", s.unit}, {"event", s.what}});
    return {{"appId", appId_},         {"banners", banners},      {"interstitials", interstitials},
            {"rewardedAds", rewarded}, {"covering", coversGame()}, {"history", history}};
}

float AdNetwork::pixelsPerPoint() {
    // A 1280 x 720 screen gives 720 / 360 = 2 pixels per point, and so does 720 x 1280.
    return static_cast<float>(std::min(Screen::width(), Screen::height())) / kPointsOnShortSide;
}

ScreenRect AdNetwork::bannerRect(const AdPlacement& banner) {
    const float scale = banner.size.inPixels ? 1.f : pixelsPerPoint();
    const float w = static_cast<float>(banner.size.width) * scale, h = static_cast<float>(banner.size.height) * scale;
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    float x = (sw - w) * 0.5f, y = (sh - h) * 0.5f;
    switch (banner.position) {
    case AdPosition::Top: y = sh - h; break;
    case AdPosition::Bottom: y = 0.f; break;
    case AdPosition::TopLeft: x = 0.f, y = sh - h; break;
    case AdPosition::TopRight: x = sw - w, y = sh - h; break;
    case AdPosition::BottomLeft: x = 0.f, y = 0.f; break;
    case AdPosition::BottomRight: x = sw - w, y = 0.f; break;
    case AdPosition::Center: break;
    }
    return {x, y, w, h};
}

std::optional<ScreenRect> AdNetwork::closeButton(const AdPlacement&) const { return std::nullopt; }

void AdNetwork::finishLoad(AdPlacement& ad, bool filled) {
    // Only a load in progress can end, so each load queues exactly one result.
    if (ad.state != AdState::Loading) return;
    ad.state = filled ? AdState::Loaded : AdState::FailedToLoad;
    if (filled)
        queue(ad, AdEventKind::Loaded);
    else
        queue(ad, AdEventKind::FailedToLoad, "no fill");
}

void AdNetwork::earnReward(AdPlacement& ad) {
    // A reward is granted at most once, and only while the ad is on screen; the ad stays open
    // afterwards.
    if (ad.state != AdState::Showing || ad.format != AdFormat::Rewarded || ad.rewardEarned) return;
    ad.rewardEarned = true;
    remember(ad, "earnedReward");
    queue(ad, AdEventKind::EarnedReward);
}

void AdNetwork::close(AdPlacement& ad) {
    if (ad.state != AdState::Showing) return;
    ad.state = AdState::Closed;
    remember(ad, "closed");
    queue(ad, AdEventKind::Closed);
}

const AdPlacement* AdNetwork::onScreen() const {
    // The first match is enough, since show() refuses a second full-screen ad while one is
    // showing.
    for (const auto& [id, ad] : ads_)
        if (fullScreen(ad) && ad.state == AdState::Showing) return &ad;
    return nullptr;
}

// as_const selects the const overload; without it this method would call itself forever.
AdPlacement* AdNetwork::onScreen() { return const_cast<AdPlacement*>(std::as_const(*this).onScreen()); }

AdPlacement* AdNetwork::newest(AdFormat format, AdState state) {
    // Walks the map backwards because the highest id is the latest ad.
    for (auto it = ads_.rbegin(); it != ads_.rend(); ++it)
        if (it->second.format == format && it->second.state == state) return &it->second;
    return nullptr;
}

void AdNetwork::queue(const AdPlacement& ad, AdEventKind kind, std::string message) {
    // Holds the id rather than a pointer, so an entry stays valid when its ad is destroyed before
    // delivery.
    queue_.push_back({ad.id, {kind, std::move(message)}});
}

// Copies the format and unit, so the history outlives the ad.
void AdNetwork::remember(const AdPlacement& ad, const std::string& what) { history_.push_back({ad.format, ad.unit, what}); }

void AdNetwork::install(AdNetwork* network) { g_current = network; }

AdNetwork& AdNetwork::current() {
    if (!g_current) throw std::logic_error("no ad network installed");
    return *g_current;
}

} // namespace eng
