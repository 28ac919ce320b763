#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <optional>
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
    // What the edge was last worked out from: the trail, its points' revision, the wall's
    // transform version and whether the pen still lays points.
    struct Seen {
        const eng::TrailRenderer* band;
        unsigned long revision;
        unsigned long version;
        bool emitting;
        bool operator==(const Seen&) const = default;
    };
    // True unless the stroke is as it was when the edge was last worked out.
    bool strokeChanged(const eng::TrailRenderer& band);

    std::vector<eng::Vec2> points_; // the stroke in the wall's own space, as last worked out
    std::optional<Seen> seen_;
};

} // namespace game
