// The rate prompt over a level and the small rate button of the main menu.
#include "engine/core/GameObject.hpp"
#include "game/level/LevelState.hpp"
#include "support/Harness.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/runtime/Services.hpp"
#include "engine/runtime/Settings.hpp"
#include "game/controls/DragAndDrop.hpp"
#include "game/level/Data.hpp"
#include "game/menus/RateUsScript.hpp"
#include "game/play/PauseMenu.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using Key = game::Data::Key;

using game::PauseMenu;

namespace {
// Drives the rate prompt with simulated clicks and drags, and checks the pause flag, the pause
// button, the stored answer and the links opened. The fixture's start() builds a new game from
// given store entries, makes sure the level has a prompt and runs its first frame, so a test can
// call it again to stand for a later launch. The main menu's button is tested separately with its
// own harness.
const char* const kPrompt = "RateCanvas/RateUsPopUp";
const char* const kRate = "RateCanvas/RateUsPopUp/Card/RateButton";
const char* const kLater = "RateCanvas/RateUsPopUp/Card/LaterButton";
const eng::Vec2 kGooA{-4.5f, -2.2f};
const eng::Vec2 kDraggedTo{-6.5f, -3.2f};

class RatePrompt : public ::testing::Test {
protected:
    // Level 6 with its rate prompt, before and after its first frame. A level that has no
    // prompt of its own gets one, placed and wired as a level carries it.
    void start(const std::vector<eng::StoreEntry>& seeded = {}, bool withPauseButton = true) {
        // Assigning alone would build the new harness while the old one was still alive, so the
        // old one has to go first.
        h.reset(); // one game at a time
        h = std::make_unique<Harness>(seeded);
        h->load("Level6");
        if (!h->find("RateCanvas")) {
            eng::SceneManager::instantiate("RatePrompt");
            prompt().pauseBtn = h->find("Canvas/PauseButton");
        }
        // Cleared before the first frame, so the prompt already starts without a button to hide or
        // show.
        if (!withPauseButton) prompt().pauseBtn = nullptr;
        h->step();
    }
    game::RateUsScript& prompt() { return *h->find(kPrompt)->getComponent<game::RateUsScript>(); }
    bool pauseButtonShown() { return h->find("Canvas/PauseButton")->activeSelf(); }
    // A failed ASSERT leaves only this helper. The calling test records the failure and carries on
    // with its next line.
    void clickOrFail(const std::string& path) { ASSERT_TRUE(h->click(path)) << path << " is not on screen"; }
    // Tells whether the level takes input, by trying to move a goo. A successful drag takes the
    // goo away from kGooA, so a second call needs a new start().
    bool gooFollowsADrag() {
        h->drag(kGooA, kDraggedTo, 20);
        const eng::Vec3 at = h->find("GooA")->transform().position();
        return std::abs(at.x - kDraggedTo.x) < 0.05f && std::abs(at.y - kDraggedTo.y) < 0.05f;
    }
    std::vector<std::string> links() { return eng::Services::theLinks().opened(); }
    std::string storePage() { return eng::Settings::current().text("storePageUrl"); }

    std::unique_ptr<Harness> h;
};
} // namespace

TEST_F(RatePrompt, ShowsUntilThePlayerHasGoneToRate) {
    struct Case {
        std::optional<int> isRate;
        bool shows;
    };
    for (const Case c : {Case{std::nullopt, true}, Case{0, true}, Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.isRate ? std::to_string(*c.isRate) : "missing");
        std::vector<eng::StoreEntry> seeded;
        if (c.isRate) seeded.push_back({Key::IsRate, *c.isRate});
        start(seeded);
        EXPECT_EQ(h->find(kPrompt)->activeSelf(), c.shows);
        EXPECT_EQ(game::LevelState::current().gameIsPaused, c.shows);
        EXPECT_EQ(pauseButtonShown(), !c.shows);
        h->runSeconds(1.5f);
        EXPECT_EQ(gooFollowsADrag(), !c.shows);
    }
}

TEST_F(RatePrompt, RatingOpensTheStorePageAndThePlayerStillClosesThePrompt) {
    start();
    h->runSeconds(1.3f);
    clickOrFail(kRate);
    EXPECT_EQ(h->store().getInt(Key::IsRate, 0), 1);
    EXPECT_EQ(links(), std::vector<std::string>{storePage()});
    EXPECT_TRUE(h->find(kPrompt)->activeSelf()) << "rating does not close it";
    EXPECT_TRUE(game::LevelState::current().gameIsPaused);

    clickOrFail(kLater);
    h->runSeconds(0.35f);
    EXPECT_FALSE(h->find(kPrompt)->activeSelf());
    EXPECT_FALSE(game::LevelState::current().gameIsPaused);
    EXPECT_TRUE(pauseButtonShown());
    EXPECT_TRUE(gooFollowsADrag());

    start({{Key::IsRate, 1}});
    EXPECT_FALSE(h->find(kPrompt)->activeSelf()) << "never again";
}

TEST_F(RatePrompt, WithoutItsPauseButtonClosingStillClearsThePause) {
    start({}, false);
    h->runSeconds(1.3f);
    clickOrFail(kLater);
    h->runSeconds(0.35f);
    EXPECT_FALSE(game::LevelState::current().gameIsPaused);
    EXPECT_FALSE(h->find(kPrompt)->activeSelf());
    EXPECT_FALSE(h->store().hasKey(Key::IsRate));
    EXPECT_TRUE(links().empty());
}

TEST(RateSmallButton, OpensTheStorePageAndRemembersNothing) {
    Harness h;
    h.load("MainMenu");
    h.step();
    ASSERT_TRUE(h.click("RateSmallButton/RateButton"));
    EXPECT_EQ(eng::Services::theLinks().opened(), std::vector<std::string>{eng::Settings::current().text("storePageUrl")});
    // Opening the page from the menu leaves the answer unset, so the prompt in a level is not
    // suppressed by it.
    EXPECT_FALSE(h.store().hasKey(Key::IsRate));
}
