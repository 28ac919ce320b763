#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/render/Plane.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <optional>

namespace game {

// Drawing with a finger: every new touch lays a fresh copy of the drawing template, and the
// latest copy follows the finger while it moves. Older copies stay where they were left.
class DrawManager : public eng::Component {
public:
    eng::PrefabName drawTemplate;
    eng::Handle<eng::GameObject> theTrail;
    eng::Plane planeObj;
    eng::Vec3 startPos;

    static void describe(eng::TypeBuilder<DrawManager>& t);

    void Start() override;
    void Update() override;

    // Where the camera ray through a screen point meets the drawing plane, if it does.
    std::optional<eng::Vec3> pointOnPlane(eng::Vec2 screen) const;

private:
    static bool touchBegins();
    static bool touchMoves();
    void beginTrail();
    void followPointer();
};

} // namespace game
