/*
 * Keeps the values in one ordered map, so entries() lists them by key without sorting and a put
 * replaces a value of another kind.
 */
#include "engine/store/MemoryStore.hpp"

namespace eng {

std::vector<StoreEntry> MemoryStore::entries() {
    std::vector<StoreEntry> all;
    for (const auto& [key, value] : values_) all.push_back({key, value});
    return all;
}

std::optional<StoreValue> MemoryStore::find(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryStore::put(const std::string& key, StoreValue value) { values_[key] = std::move(value); }

} // namespace eng
