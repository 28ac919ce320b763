#pragma once
#include "engine/core/Vec2.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// An upright box on the map: its centre and its half-size, in world units.
struct CameraBounds {
    static constexpr const char* kTypeName = "CameraBounds";

    eng::Vec2 center;
    eng::Vec2 extents;

    eng::Vec2 size() const { return extents * 2.f; }
    // The box between two corners.
    static CameraBounds between(eng::Vec2 a, eng::Vec2 b) { return {(a + b) * 0.5f, (b - a) * 0.5f}; }

    static void describe(eng::TypeBuilder<CameraBounds>& t);
};

} // namespace game
