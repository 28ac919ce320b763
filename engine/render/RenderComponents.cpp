/*
 * Ties three component classes to their string names in the one global registry; LineRenderer and
 * ParticleEffect are not among them.
 */
#include "engine/render/RenderComponents.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextLabel.hpp"
#include "engine/reflect/ComponentRegistry.hpp"

namespace eng {

void registerRenderComponents() {
    ComponentRegistry& registry = ComponentRegistry::global();
    registry.add<Camera>("Camera");
    registry.add<SpriteRenderer>("SpriteRenderer");
    registry.add<TextLabel>("TextLabel");
}

} // namespace eng
