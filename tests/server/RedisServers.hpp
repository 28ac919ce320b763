#pragma once
#include "support/ChildProcess.hpp"

#include <memory>
#include <string>
#include <vector>

namespace board_test {

// The Redis servers the tests use, started on free loopback ports the first time a test
// asks and stopped when the test program ends: one plain server, and a cluster of three
// nodes that share the slots. Each appends every write to its log, as the service demands.
class RedisServers {
public:
    static RedisServers& get();
    ~RedisServers();

    // HOST:PORT of the plain server.
    std::string single();
    // HOST:PORT of every cluster node, once the cluster serves every slot.
    std::vector<std::string> cluster();

private:
    RedisServers();

    std::string folder_;
    std::string single_;
    std::vector<std::string> cluster_;
    std::vector<std::unique_ptr<ChildProcess>> servers_;
};

// A redis-server on a loopback port keeping its files in `folder`, once it answers PING.
// `durable`: it appends every write to its log and writes the log out every second.
std::unique_ptr<ChildProcess> startRedisServer(int port, const std::string& folder, bool clustered = false,
                                               bool durable = true);

// The reply of one command to a Redis server, as text ("" when it cannot be reached).
std::string redisAnswer(const std::string& address, const std::vector<std::string>& argv);

} // namespace board_test
