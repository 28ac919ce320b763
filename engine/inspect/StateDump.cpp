#include "engine/inspect/StateDump.hpp"

#include "common/Utf8.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/inspect/ScreenRects.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene_io/ValueCodec.hpp"
#include "engine/scene_io/ObjectWriter.hpp"

#include <cstdio>
#include <fstream>
#include <vector>

namespace eng {
namespace {
// A function-local static is built on the first call, so a contributor can be added at any point
// of start-up.
std::vector<StateDump::Contributor>& contributors() {
    static std::vector<StateDump::Contributor> c;
    return c;
}

json components(const GameObject& object) {
    json out = json::array();
    for (const Component* c : object.components()) {
        if (!c->typeInfo()) continue; // engine internals made by code have no designer fields
        out.push_back({{"type", c->typeName()}, {"enabled", c->enabled()}, {"fields", ObjectWriter::fields(*c)}});
    }
    return out;
}

// A store file may hold any bytes: those that are no UTF-8 are shown as \xNN.
std::string readable(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        if (const size_t n = common::Utf8::sequenceLength(s, i)) {
            out.append(s, i, n);
            i += n;
            continue;
        }
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(s[i++]));
        out += escaped;
    }
    return out;
}

json logLines() {
    json out = json::array();
    for (const std::string& line : Log::lines()) out.push_back(readable(line));
    return out;
}

json store(KeyValueStore& store) {
    json out = json::object();
    for (const StoreEntry& e : store.entries()) {
        const auto* text = std::get_if<std::string>(&e.value);
        // The JSON library's dump() throws by default on a string that is not UTF-8, so keys and
        // text pass through readable() first.
        out[readable(e.key)] = text ? json(readable(*text)) : toJson(e.value);
    }
    return out;
}
} // namespace

void StateDump::addContributor(Contributor contributor) {
    auto& all = contributors();
    if (std::find(all.begin(), all.end(), contributor) == all.end()) all.push_back(contributor);
}

json StateDump::object(const GameObject& o) {
    const Transform& t = o.transform();
    json entry{{"path", o.path()},
               {"name", o.name()},
               {"tag", o.tag()},
               {"activeSelf", o.activeSelf()},
               {"activeInHierarchy", o.activeInHierarchy()},
               {"position", writeValue(t.position())},
               {"scale", writeValue(t.localScale())},
               {"components", components(o)}};
    // When no finder knows the object the key is left out rather than set to null.
    if (auto rect = ScreenRects::of(o)) entry["rect"] = json::array({rect->x, rect->y, rect->w, rect->h});
    // Contributors run last and in the order they were added, so one can see or replace the keys
    // already in the entry.
    for (const Contributor& c : contributors()) c(o, entry);
    return entry;
}

json StateDump::capture(Engine& engine, const json& flags) {
    json objects = json::array();
    if (engine.hasScene())
        for (GameObject* root : engine.activeScene().roots())
            root->forEachInHierarchy([&objects](GameObject& o) { objects.push_back(object(o)); }, true);
    const Services& services = engine.services();
    json scene = json::object();
    if (engine.hasScene())
        scene = {{"name", engine.activeScene().name()}, {"buildIndex", engine.activeScene().buildIndex()}};
    return {{"frame", Time::frameCount()},
            {"time", Time::time()},
            {"timeScale", Time::timeScale()},
            {"scene", scene},
            {"flags", flags},
            {"objects", objects},
            {"store", store(*services.store)},
            {"storeProblem", readable(services.store->saveProblem())},
            {"log", logLines()},
            {"vibrations", services.vibration->vibrations()},
            {"openedLinks", services.links->opened()},
            {"ads", services.ads->describe()}};
}

bool StateDump::write(const json& state, const std::string& path) {
    // If the file does not open, the stream is already in its failed state and stays so through
    // the write, so the one test at the end covers opening, writing and closing.
    std::ofstream out(path);
    out << state.dump(2) << '\n';
    // The end of the text may fail only when the file is closed (a full disc).
    out.close();
    return !out.fail();
}

} // namespace eng
