// The leaderboard screen with the real HTTP client against the leaderboard service program
// on a loopback port, killed while the screen is open.
#include "engine/core/GameObject.hpp"
#include "support/BoardProcess.hpp"
#include "support/Harness.hpp"

#include "engine/net/CurlHttpClient.hpp"
#include "engine/runtime/Services.hpp"
#include "engine/runtime/Settings.hpp"
#include "game/level/Data.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>

using Key = game::Data::Key;

namespace {
// The game's settings pointing at `boardUrl`, written to a file of this test process.
eng::Settings settingsFor(const std::string& boardUrl) {
    const std::string overrides =
        ::testing::TempDir() + "/plinkora-board-settings-" + std::to_string(getpid()) + ".json";
    std::ofstream(overrides) << nlohmann::json{{"connectivityUrl", boardUrl + "/"}, {"leaderboardUrl", boardUrl}}.dump();
    eng::Settings settings = eng::Settings::load(std::string(PLINKORA_ASSETS) + "/settings.json", overrides);
    std::remove(overrides.c_str());
    return settings;
}

// Plays one frame after every reply asked for has come, as a headless run with the network does.
void onlineFrame(Harness& h) {
    eng::Services::theHttp().awaitReplies(10.f);
    h.step();
}
} // namespace

TEST(LeaderboardOnline, TheServiceStoppingMidVisitTurnsTheScreenOfflineWithinSevenSeconds) {
    BoardProcess board;
    board.seed("Ada", 120);
    const eng::Settings settings = settingsFor(board.url());
    Harness h({{Key::Name, "Mia"}, {Key::totalstarscount, 30}});
    eng::Settings::install(&settings);
    h.engine().services().useWeb(std::make_unique<eng::CurlHttpClient>(), board.url());
    h.load("LeaderBoard");
    const auto listed = [&] { return h.find("Canvas/Board/Content/Row2") != nullptr; };
    for (int frame = 0; frame < 20 && !listed(); ++frame) onlineFrame(h);
    ASSERT_TRUE(listed()) << "the board never came";

    board.stop(SIGKILL);
    const int sevenSeconds = static_cast<int>(7.f / Harness::kFrame);
    int frames = 0;
    while (frames <= sevenSeconds + 2 && !h.find("Panels/OfflinePanel")->activeSelf()) {
        onlineFrame(h);
        ++frames;
    }
    EXPECT_TRUE(h.find("Panels/OfflinePanel")->activeSelf()) << "still online after " << frames << " frames";
    EXPECT_LE(frames, sevenSeconds + 2);
    EXPECT_FALSE(h.find("Canvas/Board/Loading")->activeSelf());
}
