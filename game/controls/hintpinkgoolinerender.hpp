#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class LineRenderer;
} // namespace eng

namespace game {

// A hint line kept stretched from its own object to another as both move; once the other
// object is gone the line stays where it last was.
class hintpinkgoolinerender : public eng::Component {
public:
    eng::Handle<eng::LineRenderer> line;
    eng::Handle<eng::GameObject> otherObject;

    static void describe(eng::TypeBuilder<hintpinkgoolinerender>& t);

    void Update() override;
};

} // namespace game
