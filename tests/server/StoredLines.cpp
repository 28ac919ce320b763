#include "StoredLines.hpp"

#include "support/ChildProcess.hpp"

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;
using nlohmann::json;

namespace board_test {

json storedLine(const std::string& name) {
    std::ifstream in(std::string(PLINKORA_ASSETS) + "/solutions/" + name + ".json");
    return json::parse(in);
}

int movesOf(const std::string& name) {
    static std::map<std::string, int> known;
    if (known.count(name)) return known[name];
    const std::string level = name.substr(0, name.find('.')), seed = name.substr(name.find('.') + 1);
    const fs::path dump = fs::temp_directory_path() / ("plinkora-moves-" + std::to_string(getpid()) + ".json");
    const bool ran = runToEnd({PLINKORA_GAME_BINARY, "--headless", "--scene", level, "--seed", seed, "--input",
                               std::string(PLINKORA_ASSETS) + "/solutions/" + name + ".json", "--dump", dump.string()},
                              dump.string() + ".log");
    std::ifstream in(dump);
    const json state = json::parse(in, nullptr, false);
    fs::remove(dump);
    fs::remove(dump.string() + ".log");
    if (!ran || state.is_discarded()) throw std::runtime_error("the game did not play " + name);
    for (const json& object : state["objects"])
        if (object["path"] == "Canvas")
            for (const json& component : object["components"])
                if (component["type"] == "GameMaster") return known[name] = component["fields"]["movesCounter"].get<int>();
    throw std::runtime_error("no level controller after playing " + name);
}

} // namespace board_test
