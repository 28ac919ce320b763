#pragma once
#include "support/ChildProcess.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

// The leaderboard service program `plinkora-board` on a free loopback port, over a fresh
// SQLite file of its own, without a rate limit; stopped when the test is done with it.
class BoardProcess {
public:
    BoardProcess();
    ~BoardProcess();
    BoardProcess(const BoardProcess&) = delete;
    BoardProcess& operator=(const BoardProcess&) = delete;

    // Registers `name` as the game would; the token, or "" when refused.
    std::string registerName(const std::string& name, int score) const;
    // Another player's name with that score.
    void seed(const std::string& name, int score) const { registerName(name, score); }
    // The best score under `name`; -1 when nobody holds it.
    int scoreOf(const std::string& name) const;
    // The JSON body the service answers a GET of `path` with; null when none came.
    nlohmann::json get(const std::string& path) const;
    // The same for a POST of `body`.
    nlohmann::json post(const std::string& path, const nlohmann::json& body) const;
    // Ends the service with `signal`: from then on connections are refused.
    void stop(int signal);
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    std::filesystem::path folder_;
    int port_ = 0;
    std::unique_ptr<board_test::ChildProcess> program_;
};
