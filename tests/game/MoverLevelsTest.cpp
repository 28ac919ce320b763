// The movers' and the enemy goo's levels played in the harness: laid out inside the play area with no two
// pieces touching, never lost in the first two seconds, always lost when left alone, and
// the portal's level won by clearing each landing spot whatever the seed.
#include "LevelPopUps.hpp"
#include "support/Harness.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/play/GameMaster.hpp"
#include "game/props/ignoreColliderAtStart.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace {
// The 16:9 frame of the camera, less one goo width.
constexpr float kMaxX = 8.89f - 1.5f;
constexpr float kMaxY = 5.f - 1.5f;

std::unique_ptr<Harness> startSeeded(const std::string& level, std::uint32_t seed) {
    auto h = std::make_unique<Harness>();
    eng::Random::seed(seed);
    h->load(level);
    h->step();
    dismissLevelPopUps(*h);
    return h;
}

bool lost(Harness& h) { return h.find("Canvas/GameOverPanel")->activeSelf(); }
bool won(Harness& h) { return h.find("Canvas/GameWinPanel")->activeSelf(); }

bool overlap(const eng::Bounds2D& a, const eng::Bounds2D& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class MoverLevels : public ::testing::TestWithParam<int> {
protected:
    std::string level() const { return "Level" + std::to_string(GetParam()); }
};
} // namespace

TEST_P(MoverLevels, EveryPieceStartsInsideThePlayAreaAndNoTwoGooTouch) {
    auto h = startSeeded(level(), 1);
    std::vector<eng::Bounds2D> goo;
    for (auto* collider : h->scene().findObjectsOfType<eng::Collider2D>()) {
        eng::GameObject& piece = collider->gameObject();
        if (!piece.compareTag("Bubbles") && !piece.compareTag("Projectile")) continue;
        const eng::Vec3 at = piece.transform().position();
        EXPECT_LE(std::abs(at.x), kMaxX) << piece.path();
        EXPECT_LE(std::abs(at.y), kMaxY) << piece.path();
        if (piece.compareTag("Bubbles")) goo.push_back(collider->bounds());
    }
    ASSERT_GE(goo.size(), 3u);
    for (size_t i = 0; i < goo.size(); ++i)
        for (size_t j = i + 1; j < goo.size(); ++j) EXPECT_FALSE(overlap(goo[i], goo[j])) << i << " and " << j;
}

TEST_P(MoverLevels, LeftAloneItHoldsForTwoSecondsAndIsThenLost) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        auto h = startSeeded(level(), seed);
        h->runSeconds(2.f);
        ASSERT_FALSE(lost(*h)) << "no threat reaches a goo in the first two seconds";
        const float clock = h->find("Canvas")->getComponent<game::GameMaster>()->timer;
        ASSERT_TRUE(h->runUntil([&] { return lost(*h) || won(*h); }, static_cast<int>((clock + 2.f) * 60.f)));
        EXPECT_TRUE(lost(*h));
    }
}

// Every level with movers: from the wandering dropper of level 5 to the mixes of page 4.
INSTANTIATE_TEST_SUITE_P(Levels, MoverLevels,
                         ::testing::Values(5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                           27, 31, 32, 33, 34, 35, 51, 52, 53, 54, 55, 56),
                         [](const auto& test) { return "Level" + std::to_string(test.param); });
// The jellies', zombie goo's and electric goo's levels hold to the same layout rules.
INSTANTIATE_TEST_SUITE_P(EnemyLevels, MoverLevels, ::testing::Range(36, 46),
                         [](const auto& test) { return "Level" + std::to_string(test.param); });

TEST(PortalLevel, ClearingEachLandingSpotWinsOnEverySeed) {
    const eng::Vec2 parking[] = {{-4.2f, 2.8f}, {-2.6f, 2.8f}, {2.6f, 2.8f},  {4.2f, 2.8f},   {4.2f, 1.2f},
                                 {-4.2f, 1.2f}, {4.2f, -1.2f}, {-4.2f, -2.9f}, {-2.6f, -2.9f}, {-1.8f, 1.6f},
                                 {1.8f, 1.6f},  {-1.8f, -1.6f}, {1.8f, -1.6f}, {-4.2f, -1.2f}};
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        auto h = startSeeded("Level24", seed);
        std::vector<eng::Vec2> spots;
        for (const char* land : {"LandEast", "LandWest", "LandNorth", "LandSouth"})
            spots.push_back(h->find(land)->transform().position().xy());
        size_t nextParking = 0;
        const auto park = [&](eng::Vec2 from) {
            ASSERT_LT(nextParking, std::size(parking)) << "room for every thrown goo";
            h->drag(from, parking[nextParking++], 1);
        };
        // The goo under the dropper and the one beside the portal's eastern rim go first.
        park(h->find("GooA")->transform().position().xy());
        park(h->find("GooB")->transform().position().xy());
        while (!lost(*h) && !won(*h)) {
            h->step();
            for (auto* landed : h->scene().findObjectsOfType<game::ignoreColliderAtStart>()) {
                if (landed->firstTimeEnable) continue; // still in flight
                const eng::Vec2 at = landed->transform().position().xy();
                const bool onASpot = std::any_of(spots.begin(), spots.end(), [&](eng::Vec2 s) { return (s - at).length() < 0.4f; });
                if (onASpot) park(at);
            }
        }
        EXPECT_TRUE(won(*h));
    }
}

// The quake: nothing shakes or falls while the opening pop-up shows; once it is closed, the
// ground shakes before every fall, and each rock drops from one of the two cracks.
TEST(QuakeLevel, RocksFallFromTheCracksOnlyAfterTheGroundShakes) {
    Harness h;
    eng::Random::seed(1);
    h.load("Level35");
    h.step();
    eng::GameObject* camera = h.find("Main Camera");
    const eng::Vec3 still = camera->transform().position();
    // The quake's own shake, told apart from the one a popped goo gives.
    const auto* shake = camera->getComponent<eng::Animator>();
    const auto rocks = [&] {
        std::vector<eng::GameObject*> found;
        for (eng::GameObject* piece : h.scene().findAllWithTag("Projectile"))
            if (piece->name() == "FallingRock") found.push_back(piece);
        return found;
    };
    h.runSeconds(5.f);
    EXPECT_TRUE(rocks().empty()) << "the pop-up holds the quake";
    EXPECT_EQ(camera->transform().position(), still);
    ASSERT_TRUE(h.click("TutorialCanvas/TutorialPopUp/Card/CloseButton"));

    int shakes = 0;
    bool shaking = false, shookSinceLastRock = false;
    // Rocks leave once they fall out of the level, so each is told by its id, not by a count.
    std::set<long> seen;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        h.step();
        const bool nowShaking = shake->currentStateName() == "shake";
        if (nowShaking && !shaking) ++shakes, shookSinceLastRock = true;
        shaking = nowShaking;
        std::vector<eng::GameObject*> fresh;
        for (eng::GameObject* rock : rocks())
            if (!seen.count(rock->instanceId())) fresh.push_back(rock);
        if (fresh.empty()) continue;
        ASSERT_EQ(fresh.size(), 1u) << "one rock at a time";
        EXPECT_TRUE(shookSinceLastRock || seen.size() % 2 == 1) << "every quake shakes before its first rock";
        shookSinceLastRock = false;
        const eng::Vec2 at = fresh.front()->transform().position().xy();
        const auto fromACrack = [&](const char* crack) {
            return (h.find(std::string("Quake/") + crack)->transform().position().xy() - at).length() < 0.05f;
        };
        EXPECT_TRUE(fromACrack("CrackWest") || fromACrack("CrackEast")) << at.x << ", " << at.y;
        seen.insert(fresh.front()->instanceId());
    }
    EXPECT_EQ(shakes, 3) << "a quake every four seconds";
    EXPECT_EQ(seen.size(), 6u) << "two rocks a quake";
}
