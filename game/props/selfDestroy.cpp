#include "game/props/selfDestroy.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void selfDestroy::describe(eng::TypeBuilder<selfDestroy>&) {}

void selfDestroy::OnBecameInvisible() { eng::SceneManager::destroy(&gameObject()); }

} // namespace game
