#include "engine/inspect/RenderDumpKeys.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/inspect/ScreenRects.hpp"
#include "engine/inspect/StateDump.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextLabel.hpp"
#include "engine/scene_io/ValueCodec.hpp"

namespace eng {

void registerRenderDumpKeys() {
    ScreenRects::add([](const GameObject& o) -> std::optional<ScreenRect> {
        const WorldDrawable* drawable = o.getComponent<WorldDrawable>();
        const Camera* camera = Camera::main();
        // The rectangle depends on the view, so without a main camera there is none to give.
        if (!drawable || !camera) return std::nullopt;
        return drawable->screenRect(*camera);
    });
    StateDump::addContributor([](const GameObject& o, json& entry) {
        if (const auto* sprite = o.getComponent<SpriteRenderer>()) {
            entry["sprite"] = writeValue(sprite->sprite);
            entry["color"] = writeValue(sprite->color);
        }
        if (const auto* label = o.getComponent<TextLabel>()) {
            entry["text"] = label->text;
            // A colour already in the entry, such as the sprite's from just above, wins over the
            // label's.
            if (!entry.contains("color")) entry["color"] = writeValue(label->color);
        }
    });
}

} // namespace eng
