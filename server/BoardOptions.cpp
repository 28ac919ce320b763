#include "server/BoardOptions.hpp"

#include <charconv>
#include <chrono>

namespace board {
namespace {

// The whole text has to parse: "80x" stops before its end and is refused, as are "", "+5" and "
// 5". Both bounds are allowed values. `out` is written only on success.
template <class Number> bool readNumber(const std::string& text, Number& out, Number lowest, Number highest) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest) return false;
    out = value;
    return true;
}

bool readSeconds(const std::string& text, std::chrono::milliseconds& out) {
    double seconds = 0;
    if (!readNumber(text, seconds, 0.001, 86400.0)) return false;
    out = std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
    return true;
}

} // namespace

const char* BoardOptions::usage() {
    return "usage: plinkora-board [options]\n"
           "  --host ADDR        address to listen on (default 127.0.0.1)\n"
           "  --port N           port to listen on, 0 for any free one (default 8080)\n"
           "  --db FILE          SQLite file of the boards (default plinkora-board.db)\n"
           "  --redis HOST:PORT  keep the boards in Redis (a server or any node of a cluster)\n"
           "  --rate-limit N     requests a second per client address, 0 for no limit (default 20)\n"
           "  --threads N        requests answered at once (default 16)\n"
           "  --max-connections N  open connections at once; more get 503 (default 10000)\n"
           "  --idle-timeout S   seconds a connection may wait before a request (default 60)\n"
           "  --header-timeout S seconds from a request's first byte to its last header (default 10)\n"
           "  --body-timeout S   seconds from the last header to the body's end (default 10)\n"
           "  --verifiers N      threads that replay posted lines (default 2 on SQLite, 0 on Redis,\n"
           "                     where plinkora-verify processes do it)\n"
           "  --game PATH        the game program lines are replayed with (default: the one beside\n"
           "                     the service's folder)\n"
           "  --assets DIR       the level files lines are replayed on (default: the game's own)\n"
           "  --claim-after S    seconds after which a line a verifier holds goes to another (default 30)\n"
           "  --replay-memory MIB  memory one replay may use, 0 for no limit (default 2048)\n"
           "  --site DIR         serve the web build's site folder under /play/\n"
           "  --allow-origin O   let pages of origin O (\"*\": any) call the board from a browser\n"
           "                     (default: only pages of the service's own origin)\n"
           "  --accept-redis-data-loss  serve from a Redis that does not append every write\n"
           "                     to its log (appendonly yes, appendfsync always or everysec)\n"
           "  --help             this text\n";
}

std::optional<BoardOptions> BoardOptions::parse(int argc, char** argv, std::string& message) {
    BoardOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help") {
            options.help = true;
            return options;
        }
        if (flag == "--accept-redis-data-loss") {
            options.acceptRedisDataLoss = true;
            continue;
        }
        if (i + 1 >= argc) {
            message = "missing value after " + flag + "\n" + usage();
            return std::nullopt;
        }
        const std::string value = argv[++i];
        bool good = true;
        if (flag == "--host") options.host = value;
        else if (flag == "--port") good = readNumber(value, options.port, 0, 65535);
        else if (flag == "--db") options.db = value;
        else if (flag == "--redis") {
            good = value.find(':') != std::string::npos;
            options.redis = value;
        }
        else if (flag == "--rate-limit") good = readNumber(value, options.rateLimit, 0.0, 1e9);
        else if (flag == "--threads") good = readNumber(value, options.threads, 1, 4096);
        else if (flag == "--site") options.site = value;
        else if (flag == "--allow-origin") {
            good = value == "*" || value.find("://") != std::string::npos;
            options.allowOrigin = value;
        }
        else if (flag == "--max-connections") good = readNumber(value, options.limits.maxConnections, size_t{1}, size_t{1000000});
        else if (flag == "--verifiers") good = readNumber(value, options.verifiers.emplace(), 0, 256);
        else if (flag == "--game") options.game = value;
        else if (flag == "--assets") options.assets = value;
        else if (flag == "--claim-after") good = readSeconds(value, options.claimTime);
        else if (flag == "--replay-memory") good = readNumber(value, options.replayMemoryMiB, size_t{0}, size_t{1} << 20);
        else if (flag == "--idle-timeout") good = readSeconds(value, options.limits.idle);
        else if (flag == "--header-timeout") good = readSeconds(value, options.limits.header);
        else if (flag == "--body-timeout") good = readSeconds(value, options.limits.body);
        else {
            message = "unknown option " + flag + "\n" + usage();
            return std::nullopt;
        }
        if (!good) {
            message = "bad value for " + flag + ": " + value + "\n" + usage();
            return std::nullopt;
        }
    }
    return options;
}

} // namespace board
