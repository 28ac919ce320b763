// The cannon levels before the ogre: a bomber throws at a column of target marks over a
// goo that cannot move. Left alone, the bombs wear the column down and pop the goo; fed
// with well-timed ammunition, the cannon brings the bomber down first.
#include "CannonFeeder.hpp"
#include "LevelFixture.hpp"

#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "game/bosses/BossMovment.hpp"
#include "game/controls/DragAndDrop.hpp"
#include "game/level/LevelState.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {
struct CannonLevel {
    const char* scene;
    int hits;                      // the bomber's hit count
    CannonFeeder::Route route;
    std::vector<const char*> order; // the pieces, in an order that crosses no other piece
};
const CannonLevel kLevels[] = {
    {"Level28", 2, {-1.6f, 5.0f, {5.0f, -1.6f}, -2.9f}, {"Ammo1", "Ammo4", "Ammo2", "Ammo3"}},
    {"Level29", 3, {-3.3f, 4.2f, {5.7f, -1.6f}, -2.9f}, {"Ammo1", "Ammo4", "Ammo2", "Ammo5", "Ammo3"}},
};

class CannonLevels : public LevelFixture {
protected:
    bool over() { return winPanelShown() || gameOverShown() || game::LevelState::current().gameIsOver; }
    void play(const CannonLevel& level, float minFill) {
        CannonFeeder feeder(*h, level.route, *h->find("PowerMeter/Meter/Fill")->getComponent<eng::Image>());
        feeder.feedAll(level.order, [minFill](float fill) { return fill >= minFill; }, [&] { return over(); });
    }
};
} // namespace

TEST_F(CannonLevels, EachIsLostWhenLeftAloneBeforeItsClockRunsOut) {
    for (const CannonLevel& level : kLevels)
        for (unsigned seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::string(level.scene) + " seed " + std::to_string(seed));
            start(level.scene);
            eng::Random::seed(seed);
            h->runSeconds(2.f);
            EXPECT_FALSE(over()) << "nothing reaches the goo in the first two seconds";
            ASSERT_TRUE(h->runUntil([&] { return over(); }, 60 * 35));
            EXPECT_TRUE(gameOverShown()) << "the bombs wore the column down";
            EXPECT_GT(gm().timer, 5.f);
        }
}

TEST_F(CannonLevels, EachIsWonWithThreeStarsByFeedingTheCannonAtTheTopOfTheMeter) {
    for (const CannonLevel& level : kLevels)
        for (unsigned seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::string(level.scene) + " seed " + std::to_string(seed));
            start(level.scene);
            eng::Random::seed(seed);
            play(level, 0.85f);
            ASSERT_TRUE(winPanelShown());
            EXPECT_EQ(h->find("Bomber"), nullptr) << "brought down by " << level.hits << " hits";
            EXPECT_LE(gm().movesCounter, gm().threeStarMoves);
        }
}

TEST_F(CannonLevels, TheSecondAsksForTheTopOfTheMeter) {
    start("Level29");
    play(kLevels[1], 0.7f);
    EXPECT_TRUE(gameOverShown()) << "shots at seven tenths fall short of the far bomber";
    start("Level28");
    play(kLevels[0], 0.3f);
    EXPECT_TRUE(winPanelShown()) << "the first forgives a weak meter: the bomber is close";
}

TEST_F(CannonLevels, ThePiecesStartApartAndOnEveryScreenShape) {
    for (const CannonLevel& level : kLevels) {
        SCOPED_TRACE(level.scene);
        start(level.scene);
        const auto pieces = h->scene().findObjectsOfType<game::DragAndDrop>();
        ASSERT_EQ(pieces.size(), level.order.size());
        for (size_t i = 0; i < pieces.size(); ++i) {
            const eng::Vec2 a = pieces[i]->transform().position().xy();
            EXPECT_LE(std::fabs(a.x), 6.67f - 0.65f) << "inside a 4:3 screen";
            for (size_t j = i + 1; j < pieces.size(); ++j)
                EXPECT_GT((a - pieces[j]->transform().position().xy()).length(), 1.1f) << "no two pieces touch";
        }
    }
}
