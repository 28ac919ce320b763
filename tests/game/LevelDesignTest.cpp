// A level of fixed droppers can be lost by doing nothing and won by putting each goo where
// nothing falls; the warm-up is lost by pushing its two goo together. The shipped levels'
// droppers all roam now (those levels are proven by the level bot's stored lines, in
// LevelSolutionsTest), so the rule is held on the old fixed layouts of levels 2 and 4, kept
// as fixtures.
#include "LevelPopUps.hpp"
#include "support/AssetsWithScene.hpp"
#include "support/Harness.hpp"

#include "engine/core/Scene.hpp"
#include "game/controls/CantDragIt.hpp"
#include "game/controls/DragAndDrop.hpp"
#include "game/controls/Shooting.hpp"
#include "game/level/Data.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
const int kFixedLevels[] = {2, 4}; // the levels kept as fixtures with their fixed droppers
constexpr float kDangerHalfWidth = 1.2f; // a goo's half width plus a hazard's radius, with room
const float kRows[] = {-3.4f, -1.9f, -0.4f, 1.1f};

bool outcome(Harness& h) {
    return h.find("Canvas/GameWinPanel")->activeSelf() || h.find("Canvas/GameOverPanel")->activeSelf();
}

std::vector<float> dropperColumns(eng::Scene& scene) {
    std::vector<float> columns;
    for (auto* dropper : scene.findObjectsOfType<game::Shooting>()) columns.push_back(dropper->transform().position().x);
    return columns;
}

bool inTheClear(float x, const std::vector<float>& columns) {
    return std::all_of(columns.begin(), columns.end(), [x](float c) { return std::fabs(x - c) >= kDangerHalfWidth; });
}

// Spots in the clear, away from every dropper's column and from every goo that stays.
std::vector<eng::Vec2> safeSpots(const std::vector<float>& columns, const std::vector<eng::Vec2>& fixed) {
    std::vector<eng::Vec2> spots;
    for (float x = -7.6f; x <= 7.6f; x += 0.5f) {
        if (!inTheClear(x, columns)) continue;
        for (float y : kRows) {
            bool free = std::all_of(fixed.begin(), fixed.end(), [&](eng::Vec2 f) {
                return std::fabs(f.x - x) > 1.6f || std::fabs(f.y - y) > 1.6f;
            });
            bool apart = std::all_of(spots.begin(), spots.end(), [&](eng::Vec2 s) {
                return std::fabs(s.x - x) > 1.6f || std::fabs(s.y - y) > 1.6f;
            });
            if (free && apart) spots.push_back({x, y});
        }
    }
    return spots;
}
} // namespace

TEST(LevelDesign, EveryLevelIsLostByDoingNothingAndWonByClearingTheColumns) {
    for (int n : kFixedLevels) {
        const std::string level = "Level" + std::to_string(n);
        SCOPED_TRACE(level);
        const AssetsWithScene assets(level, std::string(PLINKORA_TESTS_DIR) + "/game/fixtures/fixed-dropper/" + level + ".json");
        {
            Harness h(assets.folder(), {});
            h.load(level);
            dismissLevelPopUps(h);
            ASSERT_TRUE(h.runUntil([&] { return outcome(h); }, 60 * 60));
            EXPECT_TRUE(h.find("Canvas/GameOverPanel")->activeSelf()) << "doing nothing loses";
        }
        Harness h(assets.folder(), {});
        h.load(level);
        h.step();
        dismissLevelPopUps(h);
        // Goo already in the clear stay where they are; the others go to free spots.
        const auto columns = dropperColumns(h.scene());
        std::vector<eng::Vec2> staying;
        for (auto* stuck : h.scene().findObjectsOfType<game::CantDragIt>()) staying.push_back(stuck->transform().position().xy());
        std::vector<game::DragAndDrop*> endangered;
        for (auto* goo : h.scene().findObjectsOfType<game::DragAndDrop>()) {
            eng::Vec2 at = goo->transform().position().xy();
            if (inTheClear(at.x, columns)) staying.push_back(at);
            else endangered.push_back(goo);
        }
        auto spots = safeSpots(columns, staying);
        ASSERT_GE(spots.size(), endangered.size()) << "room for every goo";
        // One quick flick each, so a goo never crosses another on its way.
        for (size_t i = 0; i < endangered.size(); ++i) h.drag(endangered[i]->transform().position().xy(), spots[i], 1);
        ASSERT_TRUE(h.runUntil([&] { return outcome(h); }, 60 * 60));
        EXPECT_TRUE(h.find("Canvas/GameWinPanel")->activeSelf()) << "every goo in the clear wins";
        EXPECT_EQ(h.store().getInt(game::Data::isFinishedKey(n + 1)), 1);
    }
}

TEST(LevelDesign, TheWarmUpIsLostByPushingItsTwoGooTogether) {
    Harness h;
    h.load("Level1");
    h.step();
    auto goo = h.scene().findObjectsOfType<game::DragAndDrop>();
    ASSERT_EQ(goo.size(), 2u);
    h.drag(goo[0]->transform().position().xy(), goo[1]->transform().position().xy(), 20);
    ASSERT_TRUE(h.runUntil([&] { return outcome(h); }, 60));
    EXPECT_TRUE(h.find("Canvas/GameOverPanel")->activeSelf());
}
