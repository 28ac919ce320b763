#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <vector>

namespace game {

// Gives a falling piece one of five skins at random when it appears.
class projectilebodychangeScript : public eng::Component {
public:
    std::vector<eng::SpriteName> bodyArray;
    eng::Handle<eng::GameObject> body;

    static void describe(eng::TypeBuilder<projectilebodychangeScript>& t);

    void Awake() override;
};

} // namespace game
