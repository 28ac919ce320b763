#include "engine/scene_io/SceneLayout.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace eng {
namespace {
using ordered = nlohmann::ordered_json;

std::string indent(int depth) { return std::string(2 * static_cast<size_t>(depth), ' '); }

bool allNumbers(const ordered& array) {
    return std::all_of(array.begin(), array.end(), [](const ordered& e) { return e.is_number(); });
}

void write(std::string& out, const ordered& j, int depth);

template <class Each>
void block(std::string& out, char open, char close, size_t count, int depth, Each each) {
    out += open;
    out += '\n';
    for (size_t i = 0; i < count; ++i) {
        out += indent(depth + 1);
        each(i);
        out += i + 1 < count ? ",\n" : "\n";
    }
    out += indent(depth);
    out += close;
}

void write(std::string& out, const ordered& j, int depth) {
    if (j.is_object() && !j.empty()) {
        auto it = j.begin();
        block(out, '{', '}', j.size(), depth, [&](size_t) {
            out += ordered(it.key()).dump() + ": ";
            write(out, it.value(), depth + 1);
            ++it;
        });
    } else if (j.is_array() && !j.empty() && !allNumbers(j)) {
        block(out, '[', ']', j.size(), depth, [&](size_t i) { write(out, j[i], depth + 1); });
    } else if (j.is_array()) {
        out += '[';
        for (size_t i = 0; i < j.size(); ++i) out += (i ? ", " : "") + j[i].dump();
        out += ']';
    } else {
        out += j.dump();
    }
}

std::string contents(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

std::string SceneLayout::format(const std::string& text) {
    ordered doc = ordered::parse(text, nullptr, false);
    if (doc.is_discarded()) return text;
    std::string out;
    write(out, doc, 0);
    return out + '\n';
}

std::vector<std::string> SceneLayout::outOfLayout(const AssetLocator& assets) {
    std::vector<std::string> drifted;
    for (AssetKind kind : {AssetKind::Scene, AssetKind::Prefab})
        for (const std::string& name : assets.names(kind)) {
            const std::string path = *assets.find(kind, name);
            const std::string text = contents(path);
            if (format(text) != text) drifted.push_back(path);
        }
    return drifted;
}

std::vector<std::string> SceneLayout::rewrite(const AssetLocator& assets) {
    const std::vector<std::string> drifted = outOfLayout(assets);
    for (const std::string& path : drifted) {
        const std::string formatted = format(contents(path));
        std::ofstream(path) << formatted;
    }
    return drifted;
}

} // namespace eng
