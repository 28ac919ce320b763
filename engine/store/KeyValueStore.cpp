/*
 * Typed access to a key-value store, built on just two operations: getters go through find and
 * setters through put. A value keeps the kind it was stored with, and no getter converts between
 * kinds.
 */
#include "engine/store/KeyValueStore.hpp"

#include <nlohmann/json.hpp>

namespace eng {
namespace {
// The one place where a read of the wrong kind falls back to the caller's default.
template <class T>
T storedOr(std::optional<StoreValue> stored, T def) {
    // Only an exact match of kind counts: an int 3 read as a float gives the default.
    T* value = stored ? std::get_if<T>(&*stored) : nullptr;
    return value ? std::move(*value) : std::move(def);
}
} // namespace

const char* kindName(const StoreValue& value) {
    // Must stay in the order of the StoreValue alternatives, as the variant's index selects the
    // name.
    static const char* const names[] = {"int", "float", "text"};
    return names[value.index()];
}

nlohmann::json toJson(const StoreValue& value) {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

int KeyValueStore::getInt(const std::string& key, int def) { return storedOr(find(key), def); }

float KeyValueStore::getFloat(const std::string& key, float def) { return storedOr(find(key), def); }

std::string KeyValueStore::getString(const std::string& key, const std::string& def) {
    return storedOr(find(key), def);
}

// True for a value of any kind, so getInt can still return its default for a key that exists.
bool KeyValueStore::hasKey(const std::string& key) { return find(key).has_value(); }

void KeyValueStore::setInt(const std::string& key, int value) { put(key, value); }

void KeyValueStore::setFloat(const std::string& key, float value) { put(key, value); }

void KeyValueStore::setString(const std::string& key, const std::string& value) { put(key, value); }

} // namespace eng
