#pragma once
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace eng {

// One stored value; the alternative held is the value's kind.
using StoreValue = std::variant<int, float, std::string>;

// The kind's name as the store file and the state dump spell it: "int", "float" or "text".
const char* kindName(const StoreValue& value);

// The value as a JSON number or string, for the state dump.
nlohmann::json toJson(const StoreValue& value);

struct StoreEntry {
    std::string key;
    StoreValue value;

    const char* kind() const { return kindName(value); }
};

// The persistent progress store: integers, floats and text by key. A read returns the
// stored value only when the key holds the kind asked for; a missing key, or a key of
// another kind, reads as the caller's default. Every write takes effect at once.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual int getInt(const std::string& key, int def = 0);
    virtual float getFloat(const std::string& key, float def = 0.f);
    virtual std::string getString(const std::string& key, const std::string& def = "");
    virtual bool hasKey(const std::string& key);

    // A write replaces whatever the key held, of any kind.
    virtual void setInt(const std::string& key, int value);
    virtual void setFloat(const std::string& key, float value);
    virtual void setString(const std::string& key, const std::string& value);

    // Every key with its value, ordered by key.
    virtual std::vector<StoreEntry> entries() = 0;

    // Why some writes have not reached the disc yet ("3 writes wait: database is locked"), or
    // "" when every write has. Such writes are kept, read back, and retried.
    virtual std::string saveProblem() const { return ""; }
    // Tries the waiting writes again when a retry is due (at once when `now`); never waits.
    virtual void retrySaving(bool now = false) { (void)now; }
    // What the player is told on screen about the store ("Progress cannot be saved yet"), or
    // "" when all is well.
    virtual std::string notice() const { return ""; }

protected:
    virtual std::optional<StoreValue> find(const std::string& key) = 0;
    virtual void put(const std::string& key, StoreValue value) = 0;
};

} // namespace eng
