#include "server/LineReplayer.hpp"

#include "engine/inspect/InputScript.hpp"
#include "engine/inspect/LineLimits.hpp"
#include "engine/scene_io/LoadError.hpp"

#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using nlohmann::json;
namespace fs = std::filesystem;

namespace board {
namespace {

constexpr auto kPoll = std::chrono::milliseconds(5);

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// How the game's run ended.
struct Ending {
    bool timedOut = false;
    int status = 0; // as waitpid reports it
};

// Runs the game with its output in `folder`, killed once `budget` has passed.
Ending runGame(const std::vector<std::string>& args, const std::string& folder, std::chrono::seconds budget,
               size_t memoryBytes) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const std::string errors = folder + "/stderr";
    const pid_t child = fork();
    if (child == 0) {
        // Only calls that are safe between fork and exec from here on.
        const int out = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int none = open("/dev/null", O_RDWR);
        dup2(none, 0);
        dup2(none, 1);
        dup2(out, 2);
        const rlimit memory{memoryBytes, memoryBytes};
        if (memoryBytes > 0) setrlimit(RLIMIT_AS, &memory);
        const auto seconds = static_cast<rlim_t>(budget.count());
        const rlimit cpu{seconds, seconds + 1};
        setrlimit(RLIMIT_CPU, &cpu);
        const rlimit core{0, 0};
        setrlimit(RLIMIT_CORE, &core);
        execv(argv[0], argv.data());
        _exit(127);
    }
    Ending ending;
    if (child < 0) {
        ending.status = -1;
        return ending;
    }
    const auto end = std::chrono::steady_clock::now() + budget;
    for (;;) {
        if (waitpid(child, &ending.status, WNOHANG) == child) return ending;
        if (std::chrono::steady_clock::now() >= end) {
            kill(child, SIGKILL);
            waitpid(child, &ending.status, 0);
            ending.timedOut = true;
            return ending;
        }
        std::this_thread::sleep_for(kPoll);
    }
}

// A member of a JSON object, in place, or an empty array when there is none.
const json& member(const json& object, const char* key) {
    static const json none = json::array();
    if (!object.is_object()) return none;
    const auto found = object.find(key);
    return found != object.end() ? *found : none;
}

// The fields of the level controller in the dump, or nothing.
const json* gameMaster(const json& dump) {
    for (const json& object : member(dump, "objects"))
        if (object.value("path", "") == "Canvas")
            for (const json& component : member(object, "components"))
                if (component.value("type", "") == "GameMaster" && member(component, "fields").is_object())
                    return &member(component, "fields");
    return nullptr;
}

bool shown(const json& dump, const std::string& path) {
    for (const json& object : member(dump, "objects"))
        if (object.value("path", "") == path) return object.value("activeSelf", false);
    return false;
}

// The last line the game wrote to stderr, with the line's file named as the player knows it.
std::string gameComplaint(const std::string& folder) {
    std::string text = readFile(folder + "/stderr");
    while (!text.empty() && text.back() == '\n') text.pop_back();
    text = text.substr(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
    const std::string file = folder + "/line.json";
    for (size_t at = text.find(file); at != std::string::npos; at = text.find(file)) text.replace(at, file.size(), "line");
    return text;
}

} // namespace

LineReplayer::LineReplayer(std::string gameProgram, std::string assets, Budget budget)
    : game_(std::move(gameProgram)), assets_(std::move(assets)), budget_(budget) {}

std::string LineReplayer::outOfBounds(const std::string& line) const {
    if (line.size() > budget_.lineBytes) return "line over " + std::to_string(budget_.lineBytes) + " bytes";
    const json script = json::parse(line, nullptr, false);
    if (script.is_discarded() || !script.is_object() || !script.contains("events") || !script["events"].is_array())
        return "line is not an input script";
    const json& events = script["events"];
    if (events.size() > budget_.events) return "line of more than " + std::to_string(budget_.events) + " events";
    try {
        if (const auto broken = eng::LineLimits().firstBreak(eng::InputScript::parse(script, "line")))
            return "the line is beyond a hand: " + broken->describe();
    } catch (const eng::LoadError& bad) {
        return std::string("the game cannot play the line: ") + bad.what();
    }
    for (const json& event : events) {
        if (!event.is_object() || !event.contains("frame") || !event["frame"].is_number()) continue; // the game says
        double last = event["frame"].get<double>();
        if (event.contains("drag") && event["drag"].is_object() && event["drag"].value("frames", json()).is_number())
            last += event["drag"]["frames"].get<double>() + 1;
        if (last > static_cast<double>(budget_.frames))
            return "line goes on past frame " + std::to_string(budget_.frames);
    }
    return "";
}

std::string LineReplayer::gameBesideThisProgram() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? "plinkora" : (self.parent_path().parent_path() / "plinkora").string();
}

Verdict LineReplayer::replay(const LevelPost& post) const {
    const std::string bounds = outOfBounds(post.line);
    if (!bounds.empty()) return {false, bounds, 0, 0};
    char pattern[] = "/tmp/plinkora-replay-XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (!folder) return {false, "the replay could not start", 0, 0};
    std::ofstream(std::string(folder) + "/line.json", std::ios::binary) << post.line;
    Verdict verdict = judge(post, folder);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return verdict;
}

Verdict LineReplayer::judge(const LevelPost& post, const std::string& folder) const {
    const std::string scene = "Level" + std::to_string(post.level);
    std::vector<std::string> args{game_, "--headless", "--scene", scene, "--seed", std::to_string(post.seed),
                                  "--frames", std::to_string(budget_.frames), "--input", folder + "/line.json",
                                  "--dump", folder + "/dump.json"};
    if (!assets_.empty()) args.insert(args.end(), {"--assets", assets_});
    const Ending ending = runGame(args, folder, budget_.time, budget_.memoryBytes);
    if (ending.timedOut) return {false, "the replay took longer than " + std::to_string(budget_.time.count()) + " s", 0, 0};
    if (WIFEXITED(ending.status) && WEXITSTATUS(ending.status) == 2)
        return {false, "the game cannot play the line: " + gameComplaint(folder), 0, 0};
    if (!WIFEXITED(ending.status) || WEXITSTATUS(ending.status) != 0)
        return {false, "the replay failed", 0, 0};
    const json dump = json::parse(readFile(folder + "/dump.json"), nullptr, false);
    const json* master = dump.is_discarded() ? nullptr : gameMaster(dump);
    const json& shownScene = member(dump, "scene");
    const bool won = master && shownScene.is_object() && shownScene.value("name", "") == scene &&
                     shown(dump, "Canvas/GameWinPanel");
    if (!won) return {false, "the line does not win " + scene + " on seed " + std::to_string(post.seed), 0, 0};
    const int moves = member(*master, "movesCounter").is_number_integer() ? (*master)["movesCounter"].get<int>() : -1;
    if (moves != post.moves)
        return {false, "the line wins in " + std::to_string(moves) + " moves, not the " + std::to_string(post.moves) +
                           " claimed", moves, 0};
    const double timer = member(*master, "timer").is_number() ? (*master)["timer"].get<double>() : 0.0;
    return {true, "", moves, timer > 0 ? static_cast<int>(timer * 1000) : 0};
}

} // namespace board
