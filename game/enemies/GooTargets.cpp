#include "game/enemies/GooTargets.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"

namespace game {

GooTargets::List GooTargets::allGoo() {
    List goo;
    for (eng::GameObject* piece : eng::SceneManager::activeScene().findAllWithTag("Bubbles")) goo.emplace_back(piece);
    return goo;
}

eng::GameObject* GooTargets::pick(const List& list, const eng::GameObject* except) {
    std::vector<eng::GameObject*> usable;
    for (const auto& entry : list)
        if (entry && entry.get() != except) usable.push_back(entry.get());
    if (usable.empty()) return nullptr;
    return usable[static_cast<size_t>(eng::Random::rangeInt(0, static_cast<int>(usable.size())))];
}

} // namespace game
