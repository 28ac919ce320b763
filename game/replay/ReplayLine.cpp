#include "game/replay/ReplayLine.hpp"

#include "engine/core/AssetLocator.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/scene_io/JsonFile.hpp"

#include <charconv>
#include <nlohmann/json.hpp>

namespace game {
namespace {
using json = nlohmann::json;

// A grab begins every new touch of a line; a drag is one grab too.
int grabsIn(const json& events) {
    int grabs = 0;
    for (const json& e : events)
        if (e.value("touch", "") == "began" || e.contains("drag")) ++grabs;
    return grabs;
}

// The seed of a stored line's file name, "Level5.3" -> 3, for that level only.
std::optional<std::uint32_t> seedOf(const std::string& name, const std::string& level) {
    const std::string prefix = level + ".";
    if (name.rfind(prefix, 0) != 0) return std::nullopt;
    const std::string digits = name.substr(prefix.size());
    std::uint32_t seed = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    return seed;
}
} // namespace

std::string ReplayLine::toText() const {
    // The script is compact JSON as the library writes it already: it goes in as it stands,
    // among the other keys in the order the library would sort them.
    return "{\"frames\":" + json(frames).dump() + ",\"level\":" + json(level).dump() + ",\"moves\":" + json(moves).dump() +
           ",\"script\":" + script + ",\"seed\":" + json(seed).dump() + "}";
}

std::optional<ReplayLine> ReplayLine::fromText(const std::string& text) {
    const json doc = json::parse(text, nullptr, false);
    if (!doc.is_object() || !doc.contains("script") || !doc["script"].is_object()) return std::nullopt;
    const json& level = doc["level"], &seed = doc["seed"];
    if (!level.is_string() || !seed.is_number_unsigned()) return std::nullopt;
    ReplayLine line;
    line.level = level.get<std::string>();
    line.seed = seed.get<std::uint32_t>();
    line.script = doc["script"].dump();
    line.moves = doc.value("moves", 0);
    line.frames = doc.value("frames", 0L);
    return line;
}

std::optional<ReplayLine> ReplayLine::stored(const std::string& level, std::uint32_t seed) {
    const eng::AssetLocator* assets = eng::SceneManager::assets();
    if (!assets) return std::nullopt;
    auto file = assets->find(eng::AssetKind::Line, level + "." + std::to_string(seed));
    if (!file) return std::nullopt;
    std::string error;
    auto doc = eng::JsonFile::read(*file, error);
    if (!doc || !doc->is_object() || !doc->contains("events") || !(*doc)["events"].is_array()) return std::nullopt;
    ReplayLine line{level, seed, doc->dump(), grabsIn((*doc)["events"]), 0};
    for (const json& e : (*doc)["events"]) line.frames = std::max(line.frames, e.value("frame", 0L));
    return line;
}

std::optional<ReplayLine> ReplayLine::storedFor(const std::string& level) {
    const eng::AssetLocator* assets = eng::SceneManager::assets();
    if (!assets) return std::nullopt;
    std::optional<std::uint32_t> lowest;
    for (const std::string& name : assets->names(eng::AssetKind::Line))
        if (auto seed = seedOf(name, level); seed && (!lowest || *seed < *lowest)) lowest = seed;
    return lowest ? stored(level, *lowest) : std::nullopt;
}

} // namespace game
