#pragma once
#include "engine/core/Vec3.hpp"

#include <string>

namespace game {

// The stored text form of a 3D position: standard Base64 of a 13-byte block, a 0 marker
// byte then x, y and z as little-endian 32-bit floats. Used for the map camera's place.
class StoredPosition {
public:
    static std::string encode(eng::Vec3 position);
    // (0, 0, 0) when the text does not hold three numbers.
    static eng::Vec3 decode(const std::string& text);
};

} // namespace game
