#include "support/BoardProcess.hpp"

#include "engine/net/WebLeaderboardClient.hpp"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <stdexcept>
#include <vector>

namespace {
using nlohmann::json;

std::filesystem::path freshFolder() {
    // Numbers the folders, so two services in one test process get names ending in -0 and -1 and
    // never share a database.
    static std::atomic<int> made{0};
    const auto folder = std::filesystem::temp_directory_path() /
                        ("plinkora-board-" + std::to_string(getpid()) + "-" + std::to_string(made++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
} // namespace

BoardProcess::BoardProcess() : folder_(freshFolder()), port_(board_test::freePort()) {
    std::vector<std::string> args{PLINKORA_BOARD_BINARY, "--host", "127.0.0.1", "--port", std::to_string(port_), "--db",
                                  (folder_ / "board.db").string(), "--rate-limit", "0"};
#ifdef PLINKORA_SANITIZED
    // A sanitized game reserves far more address space than a replay's memory budget allows;
    // the sanitizer watches its memory instead.
    args.insert(args.end(), {"--replay-memory", "0"});
#endif
    program_ = std::make_unique<board_test::ChildProcess>(args, (folder_ / "board.log").string());
    const bool up = board_test::waitUntil([this] {
        httplib::Client client(url());
        auto res = client.Get("/");
        return res && res->status == 200;
    });
    if (!up) throw std::runtime_error("plinkora-board did not come up on " + url());
}

BoardProcess::~BoardProcess() {
    program_.reset();
    std::filesystem::remove_all(folder_);
}

void BoardProcess::stop(int signal) {
    program_->kill(signal);
    // Waiting makes sure the program is gone on return; the destructor then finds nothing left to
    // stop.
    program_->wait();
}

std::string BoardProcess::registerName(const std::string& name, int score) const {
    httplib::Client client(url());
    auto res = client.Post("/boards/stars/register", json{{"name", name}, {"score", score}}.dump(), "application/json");
    if (!res || res->status != 201) return "";
    return json::parse(res->body).at("token");
}

int BoardProcess::scoreOf(const std::string& name) const {
    httplib::Client client(url());
    // The name becomes part of the URL path, where a space or a slash would change the request.
    auto res = client.Get("/boards/stars/entries/" + eng::WebLeaderboardClient::percentEncoded(name));
    if (!res || res->status != 200) return -1;
    return json::parse(res->body).at("score");
}

json BoardProcess::get(const std::string& path) const {
    httplib::Client client(url());
    auto res = client.Get(path);
    json body = res ? json::parse(res->body, nullptr, false) : json();
    return body.is_discarded() ? json() : body;
}

json BoardProcess::post(const std::string& path, const json& body) const {
    httplib::Client client(url());
    auto res = client.Post(path, body.dump(), "application/json");
    json answer = res ? json::parse(res->body, nullptr, false) : json();
    return answer.is_discarded() ? json() : answer;
}
