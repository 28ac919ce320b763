#include "engine/runtime/Services.hpp"

#include "engine/ads/HouseAds.hpp"
#include "engine/ads/ScriptedAds.hpp"
#include "engine/runtime/Settings.hpp"
#include "engine/device/RecordingVibration.hpp"
#include "engine/net/FakeHttpClient.hpp"
#include "engine/net/FakeLeaderboardClient.hpp"
#include "engine/net/RecordingLinkOpener.hpp"
#include "engine/net/WebLeaderboardClient.hpp"
#include "engine/store/SqliteStore.hpp"

#include <stdexcept>

namespace eng {
namespace {
Services* g_current = nullptr;
}

std::unique_ptr<Services> Services::real(const std::string& storePath) {
    auto s = std::make_unique<Services>();
    s->store = std::make_unique<SqliteStore>(storePath);
    s->ads = std::make_unique<HouseAds>(HouseAds::Config{});
    return s;
}

std::unique_ptr<Services> Services::doubles(std::unique_ptr<KeyValueStore> store) {
    auto s = std::make_unique<Services>();
    s->store = std::move(store);
    s->http = std::make_unique<FakeHttpClient>();
    s->leaderboard = std::make_unique<FakeLeaderboardClient>();
    s->levelBoards = std::make_unique<LevelBoardClient>(*s->http, "");
    s->links = std::make_unique<RecordingLinkOpener>();
    s->vibration = std::make_unique<RecordingVibration>();
    s->ads = std::make_unique<ScriptedAds>();
    return s;
}

std::unique_ptr<Services> Services::headless(std::unique_ptr<KeyValueStore> store, const Settings& settings,
                                             std::unique_ptr<HttpClient> network) {
    auto s = doubles(std::move(store));
    const std::string leaderboardUrl = settings.text("leaderboardUrl");
    if (network) s->useWeb(std::move(network), leaderboardUrl);
    else s->useWeb(std::make_unique<FakeHttpClient>(), leaderboardUrl);
    s->ads = adsFor(settings);
    return s;
}

std::unique_ptr<AdNetwork> Services::adsFor(const Settings& settings) {
    if (settings.text("adProvider", "house") == "scripted") return std::make_unique<ScriptedAds>();
    HouseAds::Config config;
    // The configuration's own value is passed as the fallback, so a setting that is absent leaves
    // the default.
    config.fillRate = static_cast<float>(settings.number("adFillRate", config.fillRate));
    config.loadDelay = static_cast<float>(settings.number("adLoadDelay", config.loadDelay));
    return std::make_unique<HouseAds>(config);
}

void Services::useWeb(std::unique_ptr<HttpClient> client, const std::string& leaderboardUrl) {
    // The old leaderboard goes first: the old client's unfinished replies never reach it.
    leaderboard = std::make_unique<WebLeaderboardClient>(*client, leaderboardUrl);
    levelBoards = std::make_unique<LevelBoardClient>(*client, leaderboardUrl);
    http = std::move(client);
}

// Does not take ownership: the caller keeps the services alive while they are installed, and
// passes null to remove them.
void Services::install(Services* services) { g_current = services; }

Services& Services::current() {
    // Reached when an accessor is used before an engine exists or after it has gone.
    if (!g_current) throw std::logic_error("no services installed");
    return *g_current;
}

KeyValueStore& Services::theStore() { return *current().store; }
HttpClient& Services::theHttp() { return *current().http; }
LeaderboardClient& Services::theLeaderboard() { return *current().leaderboard; }
LevelBoardClient& Services::theLevelBoards() { return *current().levelBoards; }
LinkOpener& Services::theLinks() { return *current().links; }
Vibration& Services::theVibration() { return *current().vibration; }
AdNetwork& Services::theAds() { return *current().ads; }

} // namespace eng
