#include "game/enemies/ThreatArea.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/enemies/AngryJellyScript.hpp"
#include "game/movers/MoveAtRandomTimes.hpp"
#include "game/movers/RandomPatrol.hpp"

namespace game {

void ThreatArea::describe(eng::TypeBuilder<ThreatArea>& t) {
    t.field("threat", &ThreatArea::threat).field("reach", &ThreatArea::reach);
}

std::optional<ThreatArea::Box> ThreatArea::boxOf(eng::GameObject& threat) {
    if (auto* patrol = threat.getComponent<RandomPatrol>())
        return Box{patrol->minX, patrol->maxX, patrol->minY, patrol->maxY};
    if (auto* wanderer = threat.getComponent<MoveAtRandomTimes>())
        return Box{wanderer->minX, wanderer->maxX, wanderer->minY, wanderer->maxY};
    if (auto* jelly = threat.getComponent<AngryJellyScript>())
        return Box{jelly->minX, jelly->maxX, jelly->minY, jelly->maxY};
    return std::nullopt;
}

void ThreatArea::Start() {
    if (!threat) return;
    const std::optional<Box> box = boxOf(*threat);
    auto* sprite = gameObject().getComponent<eng::SpriteRenderer>();
    if (!box || !sprite) return;
    const float z = transform().position().z;
    transform().setPosition({0.5f * (box->minX + box->maxX), 0.5f * (box->minY + box->maxY), z});
    sprite->size = {box->maxX - box->minX + 2.f * reach, box->maxY - box->minY + 2.f * reach};
}

} // namespace game
