#include "game/bosses/BossPhases.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/Text.hpp"
#include "game/bosses/BlackHoleBossBehavior.hpp"
#include "game/bosses/BossMovment.hpp"
#include "game/bosses/BossShooting.hpp"
#include "game/level/LevelState.hpp"

#include <utility>

namespace game {

void BossPhases::Phase::describe(eng::TypeBuilder<Phase>& t) {
    t.field("at", &Phase::at)
        .field("title", &Phase::title)
        .field("subtitle", &Phase::subtitle)
        .field("pace", &Phase::pace)
        .field("walk", &Phase::walk)
        .field("bomb", &Phase::bomb)
        .field("pull", &Phase::pull)
        .field("dives", &Phase::dives)
        .field("arrives", &Phase::arrives);
}

void BossPhases::describe(eng::TypeBuilder<BossPhases>& t) {
    t.field("phases", &BossPhases::phases)
        .field("ogre", &BossPhases::ogre)
        .field("shooter", &BossPhases::shooter)
        .field("hole", &BossPhases::hole)
        .field("cardTitle", &BossPhases::cardTitle)
        .field("cardSubtitle", &BossPhases::cardSubtitle)
        .field("card", &BossPhases::card)
        .field("current", &BossPhases::current)
        .field("elapsed", &BossPhases::elapsed)
        .field("waiting", &BossPhases::waiting);
}

void BossPhases::Update() {
    // The fight's clock is the level's: it waits for the opening card and a pause, and
    // stops when the level ends.
    if (LevelState::current().standsStill()) return;
    elapsed += eng::Time::deltaTime();
    while (current + 1 < static_cast<int>(phases.size()) && elapsed >= phases[current + 1].at) enter(current + 1);
    std::erase_if(waiting, [this](const std::string& path) { return arrived(path); });
}

bool BossPhases::arrived(const std::string& path) const {
    const eng::Scene& scene = eng::SceneManager::activeScene();
    eng::GameObject* arrival = scene.findByPath(path);
    if (!arrival) return true; // nothing there to bring
    // Two pieces side by side, centre to centre; the black hole's reach is wider.
    constexpr std::pair<const char*, float> kRoom[] = {{"Bubbles", 1.5f}, {"Projectile", 1.5f}, {"BlackHoleBoss", 3.f}};
    for (eng::GameObject* piece : arrival->children())
        for (const auto& [tag, room] : kRoom)
            for (eng::GameObject* other : scene.findAllWithTag(tag))
                if ((other->transform().position() - piece->transform().position()).length() < room) return false;
    arrival->setActive(true);
    return true;
}

void BossPhases::enter(int index) {
    current = index;
    const Phase& phase = phases[index];
    if (cardTitle) cardTitle->text = phase.title;
    if (cardSubtitle) cardSubtitle->text = phase.subtitle;
    if (card && !phase.title.empty()) card->setTrigger("show");
    if (ogre && phase.pace > 0.f) ogre->speed = phase.pace;
    if (ogre && phase.walk.size() == 2) walkTo(phase.walk[0], phase.walk[1]);
    if (shooter && !phase.bomb.empty()) shooter->projectile = phase.bomb;
    if (hole && phase.pull > 0.f) hole->pullForce = phase.pull;
    if (hole && hole->containerPatrolAnim && !phase.dives.empty()) hole->containerPatrolAnim->setBool(phase.dives, true);
    if (!phase.arrives.empty() && !arrived(phase.arrives)) waiting.push_back(phase.arrives);
}

void BossPhases::walkTo(float left, float right) {
    ogre->minX = left;
    ogre->maxX = right;
    // It heads for its new left end first, wherever it stands.
    ogre->targetPosition = ogre->GetNextPoosition();
}

} // namespace game
