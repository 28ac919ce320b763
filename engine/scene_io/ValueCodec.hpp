#pragma once
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/scene_io/LoadContext.hpp"

#include <nlohmann/json.hpp>
#include <optional>

namespace eng {

using json = nlohmann::json;

// Reads a designer value of any value type from a scene file, and writes it to the dump.
// Reading records a problem in the context instead of throwing, so every problem is found.
void readValue(const ValueType& type, void* value, const json& j, LoadContext& ctx);
json writeValue(const ValueType& type, const void* value);

template <class V>
void readValue(V& value, const json& j, LoadContext& ctx) {
    readValue(TypeOf<V>::get(), &value, j, ctx);
}
template <class V>
json writeValue(const V& value) {
    return writeValue(TypeOf<V>::get(), &value);
}

// True when every number in `j` (a number, or lists of them) keeps to `range`; otherwise
// the first that does not is a load problem.
bool withinRange(const NumberRange& range, const json& j, LoadContext& ctx);

// Numbers from an array of `least` to `most` entries; missing trailing entries keep their value.
bool readNumbers(float* out, int least, int most, const json& j, LoadContext& ctx, const char* expected);

// A whole number from `least` to `most`, or nothing (also for 4294967301 where an int is wanted).
std::optional<long long> wholeNumber(const json& j, long long least, long long most);

// The one value a binding or an animation event passes: a bool, a number or a text.
void readArgument(Argument& a, const json& j, LoadContext& ctx);

} // namespace eng
