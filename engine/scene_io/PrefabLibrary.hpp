#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace eng {

class AssetLocator;

// Object templates by name, parsed once from assets/prefabs/ and kept (a broken one with its
// problem).
class PrefabLibrary {
public:
    explicit PrefabLibrary(const AssetLocator& assets) : assets_(assets) {}

    // The parsed template, or nothing (with `error` filled) when it is missing or broken.
    const nlohmann::json* get(const std::string& name, std::string& error);
    // The file a template comes from, for messages.
    std::string fileOf(const std::string& name) const;
    const AssetLocator& assets() const { return assets_; }

private:
    const AssetLocator& assets_;
    std::map<std::string, nlohmann::json> cache_;
    std::map<std::string, std::string> broken_; // why each broken template cannot be read
};

} // namespace eng
