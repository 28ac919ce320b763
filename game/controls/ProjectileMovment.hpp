#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class Rigidbody2D;
}

namespace game {

// A falling piece: pushed once when it appears, removed (with its container) once it has
// dropped below the level.
class ProjectileMovment : public eng::Component {
public:
    eng::Handle<eng::Rigidbody2D> body;
    eng::Vec3 dir{0.f, -1.f, 0.f};
    float boundY = -8.92f;
    eng::Handle<eng::GameObject> Continer;

    static void describe(eng::TypeBuilder<ProjectileMovment>& t);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
};

} // namespace game
