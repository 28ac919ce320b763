#pragma once
#include "engine/core/Vec2.hpp"
#include "game/levelselect/RecordCodec.hpp"

namespace game {

// An upright box on the map: its centre and its half-size, in world units.
struct CameraBounds {
    static constexpr const char* kTypeName = "CameraBounds";

    eng::Vec2 center;
    eng::Vec2 extents;

    eng::Vec2 size() const { return extents * 2.f; }
    // The box between two corners.
    static CameraBounds between(eng::Vec2 a, eng::Vec2 b) { return {(a + b) * 0.5f, (b - a) * 0.5f}; }

    template <class Self, class Visit>
    static void eachField(Self& self, Visit&& visit) {
        visit("center", self.center);
        visit("extents", self.extents);
    }
};

} // namespace game

template <>
struct eng::FieldCodec<game::CameraBounds> : game::RecordCodec<game::CameraBounds> {};
