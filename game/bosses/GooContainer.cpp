#include "game/bosses/GooContainer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"

namespace game {

void GooContainer::remove(eng::GameObject& goo) { eng::SceneManager::destroy(goo.parent() ? goo.parent() : &goo); }

} // namespace game
