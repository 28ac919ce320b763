#include "engine/render/SpriteRenderer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/Camera.hpp"

#include <cmath>

namespace eng {

void SpriteRenderer::describe(TypeBuilder<SpriteRenderer>& t) {
    t.field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("size", &SpriteRenderer::size)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("sortingOrder", &SpriteRenderer::sortingOrder);
}

Vec2 SpriteRenderer::drawnSize() const {
    Vec3 scale = transform().lossyScale();
    return {size.x * scale.x, size.y * scale.y};
}

ScreenRect SpriteRenderer::screenRect(const Camera& camera) const {
    Vec2 s = drawnSize();
    return camera.worldToScreenRect(transform().position().xy(), {std::fabs(s.x), std::fabs(s.y)});
}

void SpriteRenderer::draw(RenderContext& ctx, const Camera& camera) {
    if (sprite.empty()) return;
    Vec2 s = drawnSize();
    // A flip flag and a negative size cancel out: flipX set with a width of -2 gives true != true,
    // so the sprite is drawn unmirrored.
    ctx.drawSprite(sprite.name, screenRect(camera), transform().rotationZ(), color, flipX != (s.x < 0.f),
                   flipY != (s.y < 0.f));
}

} // namespace eng
