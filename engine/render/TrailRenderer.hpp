#pragma once
#include "engine/core/Color.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/render/WorldDrawable.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <optional>
#include <vector>

namespace eng {

// A fading band behind a moving object: each frame it notes where the object is, and a
// noted point lives `time` game seconds. Width and colour run from the start values at the
// object to the end values at the oldest point. Trails are decoration, off at reduced
// graphics quality, unless `essential` marks one as part of play (a wall the player draws).
class TrailRenderer : public WorldDrawable {
public:
    float time = 0.5f;
    float startWidth = 0.2f;
    float endWidth = 0.f;
    Color startColor = Color::white();
    Color endColor{1.f, 1.f, 1.f, 0.f};
    // Below this distance from the last noted point a move adds no point.
    float minVertexDistance = 0.05f;
    // While false no point is added; the band already laid fades away.
    bool emitting = true;
    // Laid and drawn at every graphics quality.
    bool essential = false;

    static void describe(TypeBuilder<TrailRenderer>& t);

    // Forgets every noted point.
    void clear() {
        points_.clear();
        ++revision_;
    }
    // The points laid and still alive, oldest first (not counting the object's own place).
    int positionCount() const { return static_cast<int>(points_.size()); }
    // A laid point in world space, oldest first; the origin for an index outside the list.
    Vec3 getPosition(int index) const;
    // Rises whenever a point is laid or dropped: what is worked out from the points holds
    // while it stays the same.
    unsigned long revision() const { return revision_; }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void draw(RenderContext& ctx, const Camera& camera) override;
    ScreenRect screenRect(const Camera& camera) const override;

private:
    bool shown() const;

    struct Point {
        Vec3 position;
        double bornAt = 0.0; // game time
    };
    // Screen points from the oldest to the object, with each one's age share (0 new, 1 gone).
    void screenPoints(const Camera& camera, std::vector<Vec2>& points, std::vector<float>& ages) const;

    std::vector<Point> points_;
    unsigned long revision_ = 0;
    // What the last decision to lay a point or not was made over.
    struct PenLook {
        unsigned long revision;
        unsigned long version; // of the transform
        float minDistance;
        bool operator==(const PenLook&) const = default;
    };
    std::optional<PenLook> lastLook_;
};

} // namespace eng
