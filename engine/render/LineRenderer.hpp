#pragma once
#include "engine/core/Color.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/render/WorldDrawable.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <vector>

namespace eng {

// A line through a list of points, in world space or in the object's own space. Its width
// (world units) and colour run from the start values at the first point to the end values
// at the last, by length along the line.
class LineRenderer : public WorldDrawable {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    static void describe(TypeBuilder<LineRenderer>& t);

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Grows with points at the origin, or drops points from the end.
    void setPositionCount(int count);
    // Ignored for an index outside the list.
    void setPosition(int index, Vec3 position);
    Vec3 getPosition(int index) const;
    // A point in world space.
    Vec3 worldPoint(int index) const;

    void Awake() override;
    void draw(RenderContext& ctx, const Camera& camera) override;
    ScreenRect screenRect(const Camera& camera) const override;

    // Draws a band through screen points, each with its own width in pixels and colour;
    // trails share it.
    static void drawStrip(RenderContext& ctx, const std::vector<Vec2>& points, const std::vector<float>& widths,
                          const std::vector<Color>& colors);
    // The box around screen points, widened by half the widest width.
    static ScreenRect bounds(const std::vector<Vec2>& points, float width);

private:
    std::vector<Vec2> screenPoints(const Camera& camera) const;
};

} // namespace eng
