#include "RedisServers.hpp"

#include <hiredis/hiredis.h>

#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace board_test {
namespace {

// redis-cli refuses to create a cluster with fewer than three masters.
constexpr int kClusterNodes = 3;

std::string loopback(int port) { return "127.0.0.1:" + std::to_string(port); }

} // namespace

// Integers come back in decimal, so EXISTS gives "1" or "0". An error reply comes back as its
// message; nil and arrays give "", the same as a failed connection.
std::string redisAnswer(const std::string& address, const std::vector<std::string>& argv) {
    const size_t colon = address.rfind(':');
    redisContext* connection =
        redisConnectWithTimeout(address.substr(0, colon).c_str(), std::stoi(address.substr(colon + 1)), {2, 0});
    std::string answer;
    if (connection && !connection->err) {
        std::vector<const char*> parts;
        std::vector<size_t> lengths;
        // Lengths go along with the pointers, so arguments may hold spaces or zero bytes. The
        // pointers borrow from argv, which outlives the call.
        for (const std::string& arg : argv) parts.push_back(arg.c_str()), lengths.push_back(arg.size());
        auto* reply = static_cast<redisReply*>(
            redisCommandArgv(connection, static_cast<int>(argv.size()), parts.data(), lengths.data()));
        if (reply) {
            if (reply->type == REDIS_REPLY_INTEGER) answer = std::to_string(reply->integer);
            else if (reply->str) answer.assign(reply->str, reply->len);
            freeReplyObject(reply);
        }
    }
    redisFree(connection);
    return answer;
}

RedisServers& RedisServers::get() {
    static RedisServers servers;
    return servers;
}

RedisServers::RedisServers()
    : folder_((fs::temp_directory_path() / ("plinkora-redis-" + std::to_string(getpid()))).string()) {
    // Process ids are reused, so a folder of the same name may remain from an earlier run.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
}

RedisServers::~RedisServers() {
    servers_.clear(); // each stops its server
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::unique_ptr<ChildProcess> startRedisServer(int port, const std::string& folder, bool clustered, bool durable) {
    const std::string name = folder + "/" + std::to_string(port);
    std::vector<std::string> argv{"redis-server", "--port", std::to_string(port), "--bind", "127.0.0.1", "--save", "",
                                  "--appendonly", durable ? "yes" : "no", "--appendfsync", "everysec",
                                  "--appenddirname", std::to_string(port) + "-log", "--dir", folder};
    if (clustered) {
        for (const char* arg : {"--cluster-enabled", "yes", "--cluster-node-timeout", "5000"}) argv.push_back(arg);
        argv.push_back("--cluster-config-file");
        argv.push_back(name + "-nodes.conf");
    }
    auto server = std::make_unique<ChildProcess>(argv, name + ".log");
    const std::string address = loopback(port);
    if (!waitUntil([&] { return redisAnswer(address, {"PING"}) == "PONG"; }))
        throw std::runtime_error("redis-server did not start on " + address);
    return server;
}

std::string RedisServers::single() {
    if (single_.empty()) {
        const int port = freePort();
        servers_.push_back(startRedisServer(port, folder_));
        single_ = loopback(port);
    }
    return single_;
}

std::vector<std::string> RedisServers::cluster() {
    if (!cluster_.empty()) return cluster_;
    std::vector<std::string> argv{"redis-cli", "--cluster", "create"};
    std::vector<std::string> nodes;
    for (int i = 0; i < kClusterNodes; ++i) {
        // A cluster node also listens on its port + 10000 for the other nodes. Each node is
        // running before the next port is drawn, so no port is given out twice.
        const int port = freePort(true);
        servers_.push_back(startRedisServer(port, folder_, true));
        nodes.push_back(loopback(port));
        argv.push_back(nodes.back());
    }
    // Without replicas all three nodes are masters. --cluster-yes answers the question redis-cli
    // would otherwise ask on standard input, which is /dev/null here.
    for (const char* arg : {"--cluster-replicas", "0", "--cluster-yes"}) argv.push_back(arg);
    if (!runToEnd(argv, folder_ + "/cluster-create.log")) throw std::runtime_error("redis-cli --cluster create failed");
    for (const std::string& node : nodes) {
        // Nodes learn the cluster's state separately, so one reporting ok says nothing about the
        // others.
        const bool ok = waitUntil([&] {
            return redisAnswer(node, {"CLUSTER", "INFO"}).find("cluster_state:ok") != std::string::npos;
        });
        if (!ok) throw std::runtime_error("the cluster did not come up at " + node);
    }
    // Set last, so that a failed start is not remembered as a working cluster.
    cluster_ = nodes;
    return cluster_;
}

} // namespace board_test
