#pragma once
#include "engine/anim/Tintable.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/render/WorldDrawable.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {

// A sprite drawn centred on the object, turned by its world angle. Its size is `size`
// world units times the object's scale; a negative scale mirrors it.
class SpriteRenderer : public WorldDrawable, public Tintable {
public:
    SpriteName sprite;
    Color color = Color::white();
    Vec2 size{1.f, 1.f};
    bool flipX = false;
    bool flipY = false;

    static void describe(TypeBuilder<SpriteRenderer>& t);

    // Animations tint a sprite through its colour.
    Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }

    // The size in world units as drawn (signed: negative when mirrored by the scale).
    Vec2 drawnSize() const;

    void draw(RenderContext& ctx, const Camera& camera) override;
    ScreenRect screenRect(const Camera& camera) const override;
};

} // namespace eng
