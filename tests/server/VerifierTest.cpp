// Verifiers that die: their work goes to another after the claim time, no entry is lost, and
// a line replayed twice still counts once on its board.
#include "BoardHarness.hpp"
#include "support/ChildProcess.hpp"
#include "RedisServers.hpp"
#include "StoredLines.hpp"
#include "server/RedisCluster.hpp"
#include "server/RedisLevelStore.hpp"
#include "server/RedisStore.hpp"
#include "server/StoreError.hpp"

#include <hiredis/hiredis.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

using nlohmann::json;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

std::string storedLine(const std::string& name) { return board_test::storedLine(name).dump(); }

std::string scratch(const std::string& what) {
    const fs::path folder = fs::temp_directory_path() / ("plinkora-" + what + "-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder.string();
}

class Verifiers : public ::testing::TestWithParam<std::string> {};

TEST_P(Verifiers, ALineHeldByASilentVerifierGoesToAnotherAndItsVerdictCountsOnce) {
    const std::string folder = scratch("claims");
    board_test::clearLevels(GetParam());
    auto store = board_test::openLevels(GetParam(), folder, 100ms);
    const std::string id = store->addPending({12, "Mira", 1, 6, storedLine("Level12.1")});
    const std::optional<board::Work> first = store->takeWork("silent");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, id);
    EXPECT_FALSE(store->takeWork("other")) << "held, and not yet for long";
    std::this_thread::sleep_for(300ms);
    std::optional<board::Work> second;
    ASSERT_TRUE(board_test::waitUntil([&] { return (second = store->takeWork("other")).has_value(); }, 40));
    EXPECT_EQ(second->id, id) << "the silent verifier's line is taken over";
    EXPECT_EQ(second->post.line, first->post.line);

    store->record(*second, {true, "", 6, 0});
    store->record(*first, {true, "", 3, 0}); // the first verifier answers after all, too late
    const board::LevelListing list = store->levelListing(12, std::string("Mira"), 100);
    ASSERT_EQ(list.entries.size(), 1u);
    EXPECT_EQ(list.entries[0].moves, 6) << "the first verdict stands";
    EXPECT_EQ(store->levelEntry(12, id)->status, "verified");
    EXPECT_FALSE(store->takeWork("other")) << "nothing is left to verify";
    store.reset();
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Stores, Verifiers, board_test::kStoreKinds, board_test::storeName);

// A plinkora-verify program, its log in `folder`.
class VerifyProgram {
public:
    VerifyProgram(const std::string& redis, const std::string& game, const std::string& name, const std::string& folder)
        : log_(folder + "/" + name + ".log"),
          process_({PLINKORA_VERIFY_BINARY, "--redis", redis, "--game", game, "--assets", PLINKORA_ASSETS, "--name", name,
                    "--threads", "2", "--claim-after", "1", "--replay-memory", board_test::replayMemoryFlag()},
                   log_) {}
    void kill() {
        process_.kill(SIGKILL);
        process_.wait();
    }
    // The entry ids this verifier logged a verdict for, each as often as it did.
    std::multiset<std::string> decided() const {
        std::ifstream in(log_);
        std::multiset<std::string> ids;
        const std::regex verdict(R"(: Level\d+ entry (\d+) (verified|refused))");
        for (std::string line; std::getline(in, line);) {
            std::smatch found;
            if (std::regex_search(line, found, verdict)) ids.insert(found[1]);
        }
        return ids;
    }

private:
    std::string log_;
    board_test::ChildProcess process_;
};

// Lines handed to verifiers and not yet acknowledged; -1 before the verifiers' group exists.
long long pendingWork(board::RedisCluster& redis, int level) {
    const std::string key = "plinkora:{level-" + std::to_string(level) + "}:work";
    try {
        const board::RedisReply reply =
            redis.command({"XPENDING", key, "verifiers"}, key, board::RedisCluster::Repeat::Safe);
        return reply->type == REDIS_REPLY_ARRAY && reply->elements > 0 ? reply->element[0]->integer : -1;
    } catch (const board::StoreError&) {
        return -1;
    }
}

class VerifierKill : public ::testing::TestWithParam<std::string> {};

TEST_P(VerifierKill, KillingAVerifierMidReplayLosesNoEntryAndVerifiesNoneTwice) {
    const std::string folder = scratch("verify-kill");
    const std::string redis = GetParam() == "redis" ? board_test::RedisServers::get().single()
                                                    : board_test::RedisServers::get().cluster().front();
    board_test::clearLevels(GetParam());
    board::RedisStore stars(redis);
    board::RedisLevelStore levels(redis, 1s);
    board::BoardService service(stars, &levels);
    // A game that takes its time, so the first verifier dies in the middle of its replays.
    const std::string slowGame = folder + "/slow-game";
    std::ofstream(slowGame) << "#!/bin/sh\nsleep 3\nexec '" << PLINKORA_GAME_BINARY << "' \"$@\"\n";
    fs::permissions(slowGame, fs::perms::owner_all);

    std::set<std::string> ids;
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Kill" + std::to_string(getpid() % 1000) + std::to_string(i);
        const json reg = json::parse(service.registerName("stars", json{{"name", name}, {"score", 1}}.dump()).body);
        const board::Reply posted = service.postLine(
            "12", json{{"name", name}, {"token", reg["token"]}, {"seed", 1}, {"moves", board_test::movesOf("Level12.1")},
                       {"line", json::parse(storedLine("Level12.1"))}}.dump());
        ASSERT_EQ(posted.status, 202) << posted.body;
        ids.insert(json::parse(posted.body)["id"].get<std::string>());
    }
    board::RedisCluster watch(redis);
    VerifyProgram doomed(redis, slowGame, "doomed", folder);
    ASSERT_TRUE(board_test::waitUntil([&] { return pendingWork(watch, 12) == 2; })) << "both its threads hold a line";
    doomed.kill();

    VerifyProgram rescuer(redis, PLINKORA_GAME_BINARY, "rescuer", folder);
    ASSERT_TRUE(board_test::waitUntil(
        [&] {
            for (const std::string& id : ids)
                if (levels.levelEntry(12, id)->status == "pending") return false;
            return true;
        },
        400));
    for (const std::string& id : ids) EXPECT_EQ(levels.levelEntry(12, id)->status, "verified") << id;
    EXPECT_TRUE(doomed.decided().empty());
    const std::multiset<std::string> rescued = rescuer.decided();
    EXPECT_EQ(std::set<std::string>(rescued.begin(), rescued.end()), ids);
    EXPECT_EQ(rescued.size(), ids.size()) << "each line verified once";
    EXPECT_EQ(levels.levelListing(12, std::nullopt, 100).total, 4);
    EXPECT_TRUE(board_test::waitUntil([&] { return pendingWork(watch, 12) == 0; })) << "every line acknowledged";
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Stores, VerifierKill, ::testing::Values("redis", "cluster"), board_test::storeName);

} // namespace
