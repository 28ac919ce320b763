// Fills a leaderboard board with names for the service benchmark: registers COUNT names
// through the service's HTTP interface and writes "name token score" lines for the load scripts.
//   board-seed HOST PORT BOARD COUNT TOKEN_FILE
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kThreads = 32;

// Seeded scores spread over 0..149, as on a board where players have come different ways.
int seedScore(int index) { return static_cast<int>((static_cast<unsigned>(index) * 2654435761u) >> 8) % 150; }

std::string seedName(int index) {
    char name[16];
    std::snprintf(name, sizeof name, "s%06d", index);
    return name;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: board-seed HOST PORT BOARD COUNT TOKEN_FILE\n";
        return 2;
    }
    const std::string host = argv[1];
    const int port = std::stoi(argv[2]);
    const std::string path = std::string("/boards/") + argv[3] + "/register";
    const int count = std::stoi(argv[4]);
    std::ofstream tokens(argv[5]);
    std::mutex tokensMutex;
    std::atomic<int> next{0};
    std::atomic<int> failures{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&] {
            httplib::Client client(host, port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            for (int i = next++; i < count; i = next++) {
                const std::string name = seedName(i);
                const int score = seedScore(i);
                const nlohmann::json body{{"name", name}, {"score", score}};
                const auto res = client.Post(path, body.dump(), "application/json");
                if (!res || res->status != 201) {
                    if (failures++ == 0)
                        std::cerr << "board-seed: first failure: "
                                  << (res ? std::to_string(res->status) + " " + res->body : httplib::to_string(res.error()))
                                  << "\n";
                    continue;
                }
                const std::string token = nlohmann::json::parse(res->body)["token"];
                std::lock_guard lock(tokensMutex);
                tokens << name << ' ' << token << ' ' << score << '\n';
            }
        });
    for (std::thread& worker : workers) worker.join();
    if (failures > 0) {
        std::cerr << "board-seed: " << failures << " of " << count << " registrations failed\n";
        return 1;
    }
    return 0;
}
