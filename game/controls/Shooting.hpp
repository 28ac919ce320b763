#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class SpriteRenderer;
}

namespace game {

// An emitter that launches copies of a template at random intervals while its own sprite
// is shown.
class Shooting : public eng::Component {
public:
    eng::Handle<eng::GameObject> firePoint;
    eng::PrefabName projectile;
    float force = 10.f;
    float timer = 4.f;
    eng::Handle<eng::SpriteRenderer> sp;

    static void describe(eng::TypeBuilder<Shooting>& t);

    void Awake() override;
    void FixedUpdate() override;

private:
    void launch();
};

} // namespace game
