#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <vector>

namespace eng {
class EdgeCollider2D;
class TrailRenderer;
} // namespace eng

namespace game {

// Makes a drawn stroke solid: the edge collider on the object runs along the trail it
// leaves, from the oldest point still shown to the pen, so falling hazards rest on what the
// player draws and drop when the stroke fades.
class DrawnWall : public eng::Component {
public:
    eng::Handle<eng::TrailRenderer> trail;
    eng::Handle<eng::EdgeCollider2D> edge;

    static void describe(eng::TypeBuilder<DrawnWall>& t);

    void Awake() override;
    void LateUpdate() override;

private:
    // True unless the trail's points, the wall's place and the pen are as last frame.
    bool strokeMoved();

    std::vector<eng::Vec2> points_; // the stroke in the wall's own space, as last worked out
    std::vector<eng::Vec3> stroke_; // the trail's points in world space, as last worked out
    unsigned long versionSeen_ = 0; // the wall's transform version last frame
    bool emittingSeen_ = false;
    bool seen_ = false;             // a frame was seen at all
};

} // namespace game
