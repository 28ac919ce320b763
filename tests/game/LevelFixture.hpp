#pragma once
#include "LevelPopUps.hpp"
#include "support/AssetsWithScene.hpp"
#include "support/AssetsWithoutScene.hpp"
#include "support/Harness.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "game/play/GameMaster.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

// A level played from its real scene file, with any opening pop-up already closed.
class LevelFixture : public ::testing::Test {
protected:
    // From an outcome panel's activation until its buttons are in place: the hold that shows
    // what happened (0.6 s at most, outside boss levels) and the 0.45 s slide of the card.
    static constexpr float kPanelOpens = 1.2f;
    void start(const std::string& level, const std::vector<eng::StoreEntry>& seeded = {}) {
        h.reset(); // one game at a time
        h = std::make_unique<Harness>(assetsFolder(), seeded);
        h->load(level);
        h->step();
        dismissLevelPopUps(*h);
    }
    game::GameMaster& gm() { return *h->find("Canvas")->getComponent<game::GameMaster>(); }
    bool shown(const std::string& path) { return h->find(path) && h->find(path)->activeInHierarchy(); }
    bool winPanelShown() { return shown("Canvas/GameWinPanel"); }
    bool gameOverShown() { return shown("Canvas/GameOverPanel"); }
    int storeInt(const std::string& key) { return h->store().getInt(key, -1); }
    // How many live objects at the scene root have this name.
    int roots(const std::string& name) {
        int n = 0;
        for (auto* root : h->scene().roots()) n += root->name() == name && !root->destroyed();
        return n;
    }

    // Before start(): Level2 as a single dropper fixed over the middle column, the layout the
    // falling-hazard and outcome tests time their drags and losses against.
    void useFixedDropper() {
        assetsWith.emplace("Level2", std::string(PLINKORA_TESTS_DIR) + "/game/fixtures/fixed-dropper/Level2.json");
    }
    std::string assetsFolder() const {
        if (assetsWithout) return assetsWithout->folder();
        return assetsWith ? assetsWith->folder() : PLINKORA_ASSETS;
    }

    // Set before start() for a game whose assets lack one scene, or replace one; outlive the game.
    std::optional<AssetsWithoutScene> assetsWithout;
    std::optional<AssetsWithScene> assetsWith;
    std::unique_ptr<Harness> h;
};
