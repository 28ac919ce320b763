#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class LineRenderer;
} // namespace eng

namespace game {

// A fixed straight line between two objects, drawn where they stand when the level starts.
class LineDrawScript : public eng::Component {
public:
    eng::Handle<eng::LineRenderer> line;
    eng::Handle<eng::GameObject> object1;
    eng::Handle<eng::GameObject> object2;

    static void describe(eng::TypeBuilder<LineDrawScript>& t);

    void Start() override;
};

} // namespace game
