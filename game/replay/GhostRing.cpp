#include "game/replay/GhostRing.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/SpriteRenderer.hpp"

#include <algorithm>

namespace game {

void GhostRing::describe(eng::TypeBuilder<GhostRing>& t) {
    t.field("seconds", &GhostRing::seconds).field("startScale", &GhostRing::startScale).field("endScale", &GhostRing::endScale);
}

void GhostRing::Update() {
    age_ += eng::Time::unscaledDeltaTime();
    const float k = seconds > 0.f ? std::min(age_ / seconds, 1.f) : 1.f;
    const float scale = startScale + (endScale - startScale) * k;
    transform().setLocalScale({scale, scale, 1.f});
    if (auto* sprite = gameObject().getComponent<eng::SpriteRenderer>()) sprite->color.a = 1.f - k;
    if (k >= 1.f) eng::SceneManager::destroy(&gameObject());
}

} // namespace game
