#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <vector>

namespace game {

// A red jelly that puts on one of its first five faces, drawn when it appears.
class redJellyScript : public eng::Component {
public:
    std::vector<eng::SpriteName> faceArray;
    eng::Handle<eng::GameObject> face;

    static void describe(eng::TypeBuilder<redJellyScript>& t);

    void Start() override;
};

} // namespace game
