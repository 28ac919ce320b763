#pragma once
#include "engine/ads/AdNetwork.hpp"
#include "engine/device/Vibration.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/net/LevelBoardClient.hpp"
#include "engine/net/LeaderboardClient.hpp"
#include "engine/net/LinkOpener.hpp"
#include "engine/store/KeyValueStore.hpp"

#include <memory>

namespace eng {

class Settings;

// The outside world as the game sees it: the progress store, HTTP, the leaderboard and its
// level boards, links, vibration and the advertising SDK.
// Each has a real implementation and a test double; whoever starts the engine chooses,
// and components reach them through the static accessors.
class Services {
public:
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<LeaderboardClient> leaderboard;
    std::unique_ptr<LevelBoardClient> levelBoards;
    std::unique_ptr<LinkOpener> links;
    std::unique_ptr<Vibration> vibration;
    std::unique_ptr<AdNetwork> ads;

    // The real store at `storePath` and house advertisements; the program adds the device's
    // own HTTP client, links and vibration, which differ from one platform to another.
    static std::unique_ptr<Services> real(const std::string& storePath);
    // Doubles that touch nothing outside the process, over the given store; ads are scripted.
    static std::unique_ptr<Services> doubles(std::unique_ptr<KeyValueStore> store);

    // A headless run's: doubles over `store`, with the advertisements of `settings` and the
    // leaderboard at its address, over `network` (the platform's real HTTP) when given and
    // otherwise over a stand-in that fails every request.
    static std::unique_ptr<Services> headless(std::unique_ptr<KeyValueStore> store, const Settings& settings,
                                              std::unique_ptr<HttpClient> network = nullptr);

    // The advertisements a run of the game uses: the house ads unless the settings ask for
    // scripted ones; their fill rate and load delay are settings too, so that a designer can
    // watch slow and failed loads.
    static std::unique_ptr<AdNetwork> adsFor(const Settings& settings);

    // Sends HTTP through `client`, and the leaderboard and the level boards through it to the
    // service at `leaderboardUrl`.
    void useWeb(std::unique_ptr<HttpClient> client, const std::string& leaderboardUrl);

    // The services of the running game.
    static void install(Services* services);
    static KeyValueStore& theStore();
    static HttpClient& theHttp();
    static LeaderboardClient& theLeaderboard();
    static LevelBoardClient& theLevelBoards();
    static LinkOpener& theLinks();
    static Vibration& theVibration();
    static AdNetwork& theAds();
    static Services& current();
};

} // namespace eng
