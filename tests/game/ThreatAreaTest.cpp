// The area a roaming threat is bound to, shown one way on every level: the sprite of the
// area sits on the middle of the threat's box and covers the box grown by the threat's reach.
#include "LevelFixture.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/enemies/AngryJellyScript.hpp"
#include "game/enemies/ThreatArea.hpp"
#include "game/movers/RandomPatrol.hpp"

#include <gtest/gtest.h>

namespace {
struct Box {
    float minX, maxX, minY, maxY;
};
Box boxOf(eng::GameObject& threat) {
    if (auto* patrol = threat.getComponent<game::RandomPatrol>())
        return {patrol->minX, patrol->maxX, patrol->minY, patrol->maxY};
    auto* jelly = threat.getComponent<game::AngryJellyScript>();
    return {jelly->minX, jelly->maxX, jelly->minY, jelly->maxY};
}

class ThreatAreas : public LevelFixture {};
} // namespace

TEST_F(ThreatAreas, EachCoversItsThreatsBoxAndTheThreatsReach) {
    const struct {
        const char* scene;
        const char* area;
        const char* threat;
    } cases[] = {
        {"Level11", "MineArea", "MineA"},
        {"Level36", "JellyArea", "Jelly"},
        {"Level50", "MineArea", "MineA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        start(c.scene);
        eng::GameObject& area = *h->find(c.area);
        eng::GameObject& threat = *h->find(c.threat);
        const Box box = boxOf(threat);
        const float reach = area.getComponent<game::ThreatArea>()->reach;
        EXPECT_GT(reach, 0.4f) << "about a threat's half width";
        EXPECT_NEAR(area.transform().position().x, 0.5f * (box.minX + box.maxX), 1e-4f);
        EXPECT_NEAR(area.transform().position().y, 0.5f * (box.minY + box.maxY), 1e-4f);
        const eng::Vec2 drawn = area.getComponent<eng::SpriteRenderer>()->size;
        EXPECT_NEAR(drawn.x, box.maxX - box.minX + 2.f * reach, 1e-4f);
        EXPECT_NEAR(drawn.y, box.maxY - box.minY + 2.f * reach, 1e-4f);
        EXPECT_EQ(area.getComponent<eng::SpriteRenderer>()->sprite.name, "zone") << "one look for every area";
    }
}
