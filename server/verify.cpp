// plinkora-verify: replays the lines posted to the level boards in Redis, on any number of
// machines at once. Each process reads the work of every level's stream through the
// verifiers' consumer group, and takes over the work of a verifier that stopped answering.
#include "server/LineReplayer.hpp"
#include "server/RedisLevelStore.hpp"
#include "server/StoreError.hpp"
#include "server/VerifierPool.hpp"

#include <unistd.h>

#include <charconv>
#include <csignal>
#include <iostream>
#include <mutex>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: plinkora-verify --redis HOST:PORT [options]\n"
    "  --redis HOST:PORT  the Redis server, or any node of the cluster, holding the level boards\n"
    "  --threads N        lines replayed at once (default 1)\n"
    "  --name NAME        this verifier's name in the consumer group (default: host and process)\n"
    "  --game PATH        the game program (default: the one beside this program's folder)\n"
    "  --assets DIR       the level files (default: the game's own)\n"
    "  --claim-after S    seconds after which another verifier's unanswered line is taken (default 30)\n"
    "  --replay-memory MIB  memory one replay may use, 0 for no limit (default 2048)\n";

struct Options {
    std::string redis, name, game, assets;
    int threads = 1;
    long long claimMillis = 30000;
    long long replayMemoryMiB = 2048;
};

bool readWhole(const std::string& text, long long& out, long long lowest, long long highest) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest) return false;
    out = value;
    return true;
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        long long number = 0;
        if (flag == "--redis") options.redis = value;
        else if (flag == "--name") options.name = value;
        else if (flag == "--game") options.game = value;
        else if (flag == "--assets") options.assets = value;
        else if (flag == "--threads" && readWhole(value, number, 1, 256)) options.threads = static_cast<int>(number);
        else if (flag == "--claim-after" && readWhole(value, number, 1, 86400)) options.claimMillis = number * 1000;
        else if (flag == "--replay-memory" && readWhole(value, number, 0, 1 << 20)) options.replayMemoryMiB = number;
        else return false;
    }
    return argc % 2 == 1 && !options.redis.empty();
}

std::string hostAndProcess() {
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    return std::string(host) + "-" + std::to_string(getpid());
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << kUsage;
        return 2;
    }
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    try {
        board::RedisLevelStore store(options.redis, std::chrono::milliseconds(options.claimMillis));
        board::LineReplayer::Budget budget;
        budget.memoryBytes = static_cast<size_t>(options.replayMemoryMiB) << 20;
        const board::LineReplayer replayer(
            options.game.empty() ? board::LineReplayer::gameBesideThisProgram() : options.game, options.assets, budget);
        std::mutex logMutex;
        const std::string name = options.name.empty() ? hostAndProcess() : options.name;
        board::VerifierPool pool(store, replayer, options.threads, name, [&](const std::string& line) {
            std::lock_guard lock(logMutex);
            std::cerr << line << std::endl;
        });
        std::cout << "plinkora-verify " << name << " verifying from redis " << options.redis << std::endl;
        int received = 0;
        sigwait(&stop, &received);
    } catch (const board::StoreError& e) {
        std::cerr << "plinkora-verify: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
