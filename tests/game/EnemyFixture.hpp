#pragma once
#include "LevelFixture.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/core/Transform.hpp"
#include "game/level/LevelState.hpp"

#include <string>
#include <vector>

// Enemy goo tried one at a time on the quiet warm-up level, its clock stretched so that
// nothing ends on time: its two goo pieces, "GooLeft" and "GooRight", stand still.
class EnemyFixture : public LevelFixture {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override { startQuiet(); }
    void TearDown() override { game::LevelState::current().gameIsPaused = false; }

    void startQuiet(const std::vector<eng::StoreEntry>& seeded = {}) {
        start("Level1", seeded);
        gm().timer = 600.f;
    }
    // A fresh copy of the enemy's prefab at `at`; its Start comes with the next frame, so a
    // test may still set its fields.
    template <class T>
    T& spawn(const std::string& prefab, eng::Vec3 at) {
        return *eng::SceneManager::instantiate(prefab, at)->getComponent<T>();
    }
    eng::GameObject& goo(const std::string& name) { return *h->find(name); }
    static eng::Vec3 at(const eng::Component& c) { return c.transform().position(); }
    static eng::Vec3 at(const eng::GameObject& o) { return o.transform().position(); }
    // Frames until `done` holds; fails the test when it never does within `seconds`.
    void runUntil(const std::function<bool()>& done, float seconds) {
        ASSERT_TRUE(h->runUntil(done, static_cast<int>(seconds * 60.f)));
    }
};
