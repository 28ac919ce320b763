#include "Sight.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "game/bosses/BossShooting.hpp"
#include "game/bosses/LaserCannonScript.hpp"
#include "game/bosses/LaserReloaderScript.hpp"
#include "game/controls/CantDragIt.hpp"
#include "game/controls/DragAndDrop.hpp"
#include "game/controls/DrawManager.hpp"
#include "game/controls/ReloaderScript.hpp"
#include "game/controls/Shooting.hpp"
#include "game/enemies/ShootingJellyScript.hpp"
#include "game/enemies/ZombieGooBehavourScript.hpp"
#include "game/enemies/electricGooScript.hpp"
#include "game/controls/SizeIncreaseOnTouchScript.hpp"
#include "game/controls/SprintToTouch.hpp"
#include "game/movers/MoveAtRandomTimes.hpp"
#include "game/movers/OrbitScript.hpp"
#include "game/movers/RandomPatrol.hpp"
#include "game/movers/TwoPointsPatrolScript.hpp"
#include "game/props/PortalScript.hpp"

#include <algorithm>

namespace bot {
namespace {
// Chasers turn and wanderers stop: a guess of acceleration beyond this is noise.
constexpr float kMaxAcceleration = 12.f;
// Slower than this (units a second) a piece lies still.
constexpr float kAtRest = 0.05f;
// Far enough past a jelly's mark for its shot to leave the play area.
constexpr float kLaneLength = 30.f;

// Half the longer side of the bounds, so a piece 2 wide and 1 high counts as a circle of radius 1.
float radiusOf(eng::Collider2D& collider) {
    const eng::Vec2 size = collider.bounds().size();
    return 0.5f * std::max(size.x, size.y);
}

// A zero vector comes back before the division; (3, 4) held to 2.5 becomes (1.5, 2).
eng::Vec2 clampLength(eng::Vec2 v, float most) {
    const float length = v.length();
    return length > most ? v * (most / length) : v;
}

template <class Wanderer>
void addBoxes(eng::Scene& scene, std::vector<Sight::Box>& boxes) {
    for (auto* w : scene.findObjectsOfType<Wanderer>()) boxes.push_back({{w->minX, w->minY}, {w->maxX, w->maxY}});
}
} // namespace

void Sight::look(eng::Scene& scene, float seconds) {
    goo.clear();
    walkers.clear();
    threats.clear();
    ammunition.clear();
    hole.reset();
    targets.clear();
    stuck.clear();
    sweller.reset();
    clock_ += seconds;
    std::map<const eng::GameObject*, Track> next;
    for (auto* collider : scene.findObjectsOfType<eng::Collider2D>()) {
        eng::GameObject& piece = collider->gameObject();
        const bool isGoo = piece.compareTag("Bubbles");
        const bool isHole = piece.compareTag("BlackHoleBoss");
        const bool isTarget = piece.compareTag("Marker");
        if (!collider->enabled() || (!isGoo && !isHole && !isTarget && !piece.compareTag("Projectile"))) continue;
        const eng::Vec2 at = collider->bounds().center();
        float radius = radiusOf(*collider);
        // An electric goo's dashed ring shows how far its shock reaches: a player keeps out of it.
        if (auto* volt = piece.getComponent<game::electricGooScript>())
            radius = std::max(radius, 0.5f * game::electricGooScript::kShockGrowth *
                                          std::max(volt->colliderSize.x, volt->colliderSize.y));
        auto* drag = piece.getComponent<game::DragAndDrop>();
        if (isGoo && drag && drag->enabled()) {
            goo.push_back({at, radius});
            continue;
        }
        if (auto* runner = piece.getComponent<game::SprintToTouch>(); isGoo && runner) {
            goo.push_back({at, radius, runner->speed});
            continue;
        }
        if (auto* walker = piece.getComponent<game::ZombieGooBehavourScript>())
            walkers.push_back({at, radius, walker->isConfused});
        const auto [threat, noticed] = follow(&piece, at, radius, seconds, next);
        // The player's own goo are seen at once: they were there from the start.
        if (isGoo && piece.getComponent<game::SizeIncreaseOnTouchScript>()) {
            sweller = threat;
            continue;
        }
        if (isGoo && piece.getComponent<game::CantDragIt>()) stuck.push_back({at, radius});
        if (!noticed) continue;
        if (isTarget) {
            targets.push_back(threat);
            continue;
        }
        threats.push_back(threat);
        if (isHole) hole = threat;
        if (drag && drag->enabled() && threat.velocity.length() < kAtRest) ammunition.push_back(at);
    }
    lookAtDashes(scene, next);
    tracks_ = std::move(next);
    draws = !scene.findObjectsOfType<game::DrawManager>().empty();
    lookAtZones(scene);
}

std::pair<Sight::Threat, bool> Sight::follow(const eng::GameObject* piece, eng::Vec2 at, float radius, float seconds,
                                             std::map<const eng::GameObject*, Track>& next) const {
    Threat threat{at, {}, {}, radius};
    float firstSeen = clock_;
    if (auto seen = tracks_.find(piece); seen != tracks_.end()) {
        firstSeen = seen->second.firstSeen;
        if (seconds > 0.f) {
            threat.velocity = (at - seen->second.at) * (1.f / seconds);
            threat.acceleration =
                clampLength((threat.velocity - seen->second.velocity) * (1.f / seconds), kMaxAcceleration);
        }
    }
    next[piece] = {at, threat.velocity, firstSeen};
    return {threat, clock_ - firstSeen >= kReaction - 1e-4f};
}

void Sight::lookAtDashes(eng::Scene& scene, std::map<const eng::GameObject*, Track>& next) {
    dashes.clear();
    for (auto* lurker : scene.findObjectsOfType<game::MoveAtRandomTimes>()) {
        const eng::GameObject* mark = lurker->mark.get();
        auto* body = lurker->gameObject().getComponent<eng::Collider2D>();
        if (!mark || !mark->activeInHierarchy() || !body || !body->enabled()) continue;
        const eng::Vec2 spot = mark->transform().position().xy();
        if (follow(mark, spot, 0.f, 0.f, next).second)
            dashes.push_back({{body->bounds().center(), spot}, radiusOf(*body)});
    }
}

void Sight::lookAtZones(eng::Scene& scene) {
    columns.clear();
    droppingTracks.clear();
    rails.clear();
    lanes.clear();
    rings.clear();
    boxes.clear();
    portals.clear();
    loaders.clear();
    for (auto* dropper : scene.findObjectsOfType<game::Shooting>()) {
        if (!dropper->firePoint || !dropper->sp || !dropper->sp->isActiveAndEnabled()) continue;
        const eng::Vec2 muzzle = dropper->firePoint->transform().position().xy();
        columns.push_back(muzzle);
        // A roaming dropper shows its track; the muzzle hangs the same way below it all along.
        if (const auto* roams = dropper->gameObject().getComponent<game::RandomPatrol>()) {
            const float below = muzzle.x - dropper->transform().position().x;
            droppingTracks.push_back({{roams->minX + below, muzzle.y}, {roams->maxX + below, muzzle.y}});
        }
    }
    // A bomber throws straight down from its hand, wherever it walks.
    for (auto* bomber : scene.findObjectsOfType<game::BossShooting>())
        if (!bomber->isGameOver && bomber->sprit && bomber->sprit->isActiveAndEnabled())
            columns.push_back(bomber->transform().position().xy());
    for (auto* jelly : scene.findObjectsOfType<game::ShootingJellyScript>())
        if (jelly->tempMark && jelly->shootingPosition) {
            const eng::Vec2 muzzle = jelly->shootingPosition->transform().position().xy();
            const eng::Vec2 mark = jelly->tempMark->transform().position().xy();
            lanes.push_back({muzzle, muzzle + (mark - muzzle).normalized() * kLaneLength});
        }
    for (auto* patrol : scene.findObjectsOfType<game::TwoPointsPatrolScript>())
        rails.push_back({patrol->Bound1.xy(), patrol->Bound2.xy()});
    for (auto* orbit : scene.findObjectsOfType<game::OrbitScript>())
        if (orbit->baseGoo) rings.push_back({orbit->baseGoo->transform().position().xy(), orbit->orbitDistance});
    addBoxes<game::RandomPatrol>(scene, boxes);
    addBoxes<game::MoveAtRandomTimes>(scene, boxes);
    for (auto* portal : scene.findObjectsOfType<game::PortalScript>()) {
        // One whose own timer is off throws only on the scene's cue, and what it throws falls
        // from its points: rocks from the cracks of a quake.
        if (!portal->enabled()) {
            for (const auto& point : portal->firePoints)
                if (point) columns.push_back(point->transform().position().xy());
            continue;
        }
        portals.push_back(portal->transform().position().xy());
    }
    for (auto* loader : scene.findObjectsOfType<game::ReloaderScript>())
        if (loader->Cannon && loader->fillImage)
            loaders.push_back({loader->transform().position().xy(), loader->fillImage->fillAmount});
    lasers.clear();
    for (auto* loader : scene.findObjectsOfType<game::LaserReloaderScript>()) {
        if (!loader->cannonScript) continue;
        auto* range = loader->cannonScript->gameObject().getComponent<eng::Collider2D>();
        auto* mouth = loader->gameObject().getComponent<eng::Collider2D>();
        if (!range || !mouth) continue;
        const eng::Bounds2D box = range->bounds();
        lasers.push_back({mouth->bounds().center(), {box.min, box.max}});
    }
}

} // namespace bot
