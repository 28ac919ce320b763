#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <vector>

namespace game {

// Dresses a freshly made goo in a random body with the face that belongs to it.
class randomSkinGen : public eng::Component {
public:
    std::vector<eng::SpriteName> skinsArray;
    std::vector<eng::SpriteName> faceArray;
    eng::Handle<eng::GameObject> body;
    eng::Handle<eng::GameObject> face;

    static void describe(eng::TypeBuilder<randomSkinGen>& t);

    void Awake() override;

private:
    static void show(eng::GameObject* object, const eng::SpriteName& sprite);
};

} // namespace game
