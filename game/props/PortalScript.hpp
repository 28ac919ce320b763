#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <vector>

namespace game {

// A portal that throws out a small goo every 2 to 6 whole seconds, from one of its fire
// points, pushed from that point across the portal.
class PortalScript : public eng::Component {
public:
    std::vector<eng::Handle<eng::GameObject>> firePoints;
    eng::PrefabName SmallGoo;
    float gooSpawnTimer = 0.f;
    float force = 10.f;

    static void describe(eng::TypeBuilder<PortalScript>& t);

    void Start() override;
    void Update() override;

    // Throws one small goo from a fire point picked at random.
    void Shoot();

private:
    static float nextThrowIn();
};

} // namespace game
