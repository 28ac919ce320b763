#include "game/enemies/MindPull.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "game/movers/StepMotion.hpp"

namespace game {

void MindPull::pull(const std::vector<eng::Handle<eng::GameObject>>& goos, const eng::GameObject& puller, float step) {
    const eng::Vec3 centre = puller.transform().position();
    for (const auto& goo : goos) {
        if (!goo || goo.get() == &puller) continue;
        eng::Transform& at = goo->transform();
        const eng::Vec3 target{centre.x, centre.y, at.position().z};
        // The pull is applied twice a step, so a goo moves at up to twice the pull speed.
        for (int i = 0; i < 2; ++i) at.setPosition(StepMotion::stepTowards(at.position(), target, step));
    }
}

std::vector<eng::Handle<eng::GameObject>> MindPull::collectGoos() {
    std::vector<eng::Handle<eng::GameObject>> goos;
    for (eng::GameObject* goo : eng::SceneManager::activeScene().findAllWithTag("Bubbles")) goos.emplace_back(goo);
    return goos;
}

} // namespace game
