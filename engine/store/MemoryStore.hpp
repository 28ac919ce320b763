#pragma once
#include "engine/store/KeyValueStore.hpp"

#include <map>

namespace eng {

// The store kept in memory only: the test double of SqliteStore, with the same rules.
class MemoryStore final : public KeyValueStore {
public:
    std::vector<StoreEntry> entries() override;

protected:
    std::optional<StoreValue> find(const std::string& key) override;
    void put(const std::string& key, StoreValue value) override;

private:
    std::map<std::string, StoreValue> values_;
};

} // namespace eng
