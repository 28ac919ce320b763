// The cannon levels before the ogre. On the first a bomber walks the field, then settles over
// a goo that cannot move and bombs a column of target marks down to it; on the second it
// sweeps ever wider over two goo that must dodge. Left alone, the bombs pop a goo; fed with
// well-timed ammunition, which arrives in waves through the clock, the cannon brings the
// bomber down.
#include "CannonFeeder.hpp"
#include "LevelFixture.hpp"

#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "game/bosses/BossMovment.hpp"
#include "game/bosses/BossShooting.hpp"
#include "game/controls/DragAndDrop.hpp"
#include "game/level/LevelState.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
using Wave = std::vector<const char*>;
struct CannonLevel {
    const char* scene;
    int hits;                      // the bomber's hit count
    CannonFeeder::Route route;
    std::vector<Wave> waves;       // the pieces of each wave, in an order that crosses no other piece
    std::vector<const char*> goo;  // the goo that dodge, taken off the field when only the cannon is tried
    bool bombsTheAmmunition;       // its walk crosses the lying pieces: the cannon alone is tried with its hand still
};
const CannonLevel kLevels[] = {
    {"Level28", 3, {-1.6f, 5.0f, {5.0f, -1.6f}, -2.9f},
     {{"Ammo1"}, {"AmmoWave2/Ammo2"}, {"AmmoWave3/Ammo3", "AmmoWave3/Ammo4"}}, {}, false},
    {"Level29", 4, {-1.6f, 5.7f, {5.7f, -1.6f}, -2.9f},
     {{"Ammo1", "Ammo2"}, {"AmmoWave2/Ammo3"}, {"AmmoWave3/Ammo4", "AmmoWave3/Ammo5"}}, {"GooLeft", "GooRight"}, true},
};

size_t piecesOf(const CannonLevel& level) {
    size_t pieces = 0;
    for (const Wave& wave : level.waves) pieces += wave.size();
    return pieces;
}

class CannonLevels : public LevelFixture {
protected:
    bool over() { return winPanelShown() || gameOverShown() || game::LevelState::current().gameIsOver; }
    // Only the cannon and the bomber: the goo that would dodge are taken off the field, and a
    // bomber whose bombs would fall on the pieces lying ready throws none.
    void startCannonAlone(const CannonLevel& level) {
        start(level.scene);
        for (const char* goo : level.goo) h->find(goo)->setActive(false);
        if (level.bombsTheAmmunition) h->find("BossShootSpot")->getComponent<game::BossShooting>()->setGameOver();
    }
    // Feeds each wave as it arrives, every piece once the meter shows `minFill`, then lets the
    // level run until it is decided.
    void play(const CannonLevel& level, float minFill) {
        CannonFeeder feeder(*h, level.route, *h->find("PowerMeter/Meter/Fill")->getComponent<eng::Image>());
        for (const Wave& wave : level.waves) {
            h->runUntil([&] { return over() || h->find(wave.front())->activeInHierarchy(); }, 60 * 25);
            feeder.feedAll(wave, [minFill](float fill) { return fill >= minFill; }, [&] { return over(); }, false);
        }
        h->runUntil([&] { return over(); }, 60 * 35);
    }
};
} // namespace

TEST_F(CannonLevels, EachIsLostWhenLeftAloneBeforeItsClockRunsOut) {
    for (const CannonLevel& level : kLevels)
        for (unsigned seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::string(level.scene) + " seed " + std::to_string(seed));
            start(level.scene);
            // Seeded after loading, so the numbers drawn during play do not depend on what loading
            // drew.
            eng::Random::seed(seed);
            h->runSeconds(2.f);
            EXPECT_FALSE(over()) << "nothing reaches the goo in the first two seconds";
            ASSERT_TRUE(h->runUntil([&] { return over(); }, 60 * 35));
            EXPECT_TRUE(gameOverShown()) << "the bombs wore the column down";
            // Time left on the clock rules out a loss by time.
            EXPECT_GT(gm().timer, 5.f);
        }
}

TEST_F(CannonLevels, EachIsWonWithThreeStarsByFeedingTheCannonAtTheTopOfTheMeter) {
    for (const CannonLevel& level : kLevels)
        for (unsigned seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::string(level.scene) + " seed " + std::to_string(seed));
            startCannonAlone(level);
            eng::Random::seed(seed);
            play(level, 0.85f);
            ASSERT_TRUE(winPanelShown());
            EXPECT_EQ(h->find("Bomber"), nullptr) << "brought down by " << level.hits << " hits";
            EXPECT_GT(gm().timer, 0.f) << "before the clock ran out";
            EXPECT_LT(gm().timer, 12.f) << "the last wave comes after the clock's first half";
            EXPECT_LE(gm().movesCounter, gm().threeStarMoves);
        }
}

TEST_F(CannonLevels, TheFirstAsksForTheTopOfTheMeter) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        startCannonAlone(kLevels[0]);
        eng::Random::seed(seed);
        play(kLevels[0], 0.7f);
        EXPECT_NE(h->find("Bomber"), nullptr) << "shots at seven tenths fall short of the far bomber";
        EXPECT_TRUE(gameOverShown()) << "and its bombs reach the goo";
    }
}

TEST_F(CannonLevels, TheFirstBomberWalksTheFieldThenSettlesOverTheStuckGoo) {
    startCannonAlone(kLevels[0]);
    const float stack = h->find("Friend")->transform().position().x;
    const auto bomberX = [&] { return h->find("Bomber")->transform().position().x; };
    float farthest = 0.f;
    for (int frame = 0; frame < 60 * 10; ++frame, h->step()) farthest = std::max(farthest, bomberX() - stack);
    EXPECT_GT(farthest, 5.f) << "the first phase walks it well clear of the column";
    h->runSeconds(6.f);
    for (int frame = 0; frame < 60 * 2; ++frame, h->step())
        EXPECT_NEAR(bomberX(), stack, 1e-4f) << "from the second phase on it stands over the column";
}

TEST_F(CannonLevels, ThePiecesStartApartAndOnEveryScreenShape) {
    for (const CannonLevel& level : kLevels) {
        SCOPED_TRACE(level.scene);
        start(level.scene);
        std::vector<game::DragAndDrop*> pieces;
        for (auto* piece : h->scene().findObjectsOfType<game::DragAndDrop>(true))
            if (piece->gameObject().compareTag("Projectile")) pieces.push_back(piece);
        ASSERT_EQ(pieces.size(), piecesOf(level)) << "every wave's pieces, the later ones waiting";
        for (size_t i = 0; i < pieces.size(); ++i) {
            const eng::Vec2 a = pieces[i]->transform().position().xy();
            EXPECT_LE(std::fabs(a.x), 6.67f - 0.65f) << "inside a 4:3 screen";
            for (size_t j = i + 1; j < pieces.size(); ++j)
                EXPECT_GT((a - pieces[j]->transform().position().xy()).length(), 1.1f) << "no two pieces touch";
        }
    }
}
