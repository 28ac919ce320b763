// The explanation pop-up over a level: it holds the level still while it shows and hands
// it back when the player closes it.
#include "engine/core/GameObject.hpp"
#include "game/level/LevelState.hpp"
#include "support/Harness.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "game/controls/CantDragIt.hpp"
#include "game/controls/DragAndDrop.hpp"
#include "game/play/GameMaster.hpp"
#include "game/play/PauseMenu.hpp"
#include "game/tutorial/tutorialScript.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using game::PauseMenu;

namespace {
const char* const kPopUp = "TutorialCanvas/TutorialPopUp";
const char* const kClose = "TutorialCanvas/TutorialPopUp/Card/CloseButton";
const eng::Vec2 kGooLeft{-5.5f, -1.f};
const eng::Vec2 kDraggedTo{-5.5f, -3.f};

class ExplanationPopUp : public ::testing::Test {
protected:
    // Level 2 as the player meets it, with its explanation pop-up; `beforeStart` runs once
    // the level is built, before its first frame.
    void start(const std::string& level = "Level2", const std::function<void()>& beforeStart = {}) {
        h.reset(); // one game at a time
        h = std::make_unique<Harness>();
        load(level);
        if (beforeStart) beforeStart();
        h->step();
    }
    // A level that has no pop-up of its own gets one, placed before its first frame.
    void load(const std::string& level) {
        h->load(level);
        if (!h->find("TutorialCanvas")) eng::SceneManager::instantiate("tutorial_PopUp");
    }
    game::GameMaster& gm() { return *h->find("Canvas")->getComponent<game::GameMaster>(); }
    game::tutorialScript& popUp() { return *h->find(kPopUp)->getComponent<game::tutorialScript>(); }
    eng::GameObject& pauseButton() { return *h->find("Canvas/PauseButton"); }
    // Closes the pop-up once it has slid in, and waits until it has slid out.
    void close() {
        h->runSeconds(1.3f);
        ASSERT_TRUE(h->click(kClose)) << "the close control is not on screen";
        h->runSeconds(0.35f);
    }
    // A drag of the goo on the left; true when the goo followed it.
    bool gooFollowsADrag() {
        h->drag(kGooLeft, kDraggedTo, 20);
        const eng::Vec3 at = h->find("GooLeft")->transform().position();
        return std::abs(at.y - kDraggedTo.y) < 0.05f;
    }

    std::unique_ptr<Harness> h;
};
} // namespace

TEST_F(ExplanationPopUp, WhileShownTheLevelStandsStillButTimeRunsOn) {
    start();
    EXPECT_TRUE(game::LevelState::current().gameIsPaused);
    EXPECT_TRUE(h->logContains("EASE IN"));
    EXPECT_FALSE(pauseButton().activeSelf());
    EXPECT_EQ(popUp().elements.size(), 3u);
    for (const auto& goo : popUp().elements) EXPECT_FALSE(goo->getComponent<game::DragAndDrop>()->enabled());
    const float timer = gm().timer;
    h->runSeconds(2.f);
    EXPECT_EQ(gm().timer, timer) << "the level clock waits";
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    EXPECT_FALSE(gooFollowsADrag());
    EXPECT_EQ(gm().movesCounter, 0);
}

TEST_F(ExplanationPopUp, ClosingHandsTheLevelBack) {
    start();
    h->runSeconds(1.3f);
    ASSERT_TRUE(h->click(kClose));
    EXPECT_TRUE(game::LevelState::current().gameIsPaused) << "still sliding out";
    h->runSeconds(0.35f);
    EXPECT_FALSE(game::LevelState::current().gameIsPaused);
    EXPECT_FALSE(h->find(kPopUp)->activeSelf());
    EXPECT_TRUE(pauseButton().activeSelf());
    const float timer = gm().timer;
    EXPECT_TRUE(gooFollowsADrag());
    EXPECT_EQ(gm().movesCounter, 1);
    EXPECT_LT(gm().timer, timer);
}

TEST_F(ExplanationPopUp, ClosingFreesExactlyTheGooThatWasThereWhenTheLevelStarted) {
    start("Level4", [&] {
        // A plain goo-tagged prop is collected but has nothing to switch.
        h->scene().createObject("Prop").setTag("Bubbles");
    });
    EXPECT_EQ(popUp().elements.size(), 8u); // three goo, the column of four grey goo and the prop
    EXPECT_FALSE(h->find("GooStuck")->getComponent<game::CantDragIt>()->enabled());
    // A goo that arrives later and is held by something else stays as it is.
    eng::GameObject* late = eng::SceneManager::instantiate("Goo", {7.5f, 0.f, 0.f});
    late->getComponent<game::DragAndDrop>()->setEnabled(false);
    close();
    for (const auto& goo : popUp().elements) {
        auto* drag = goo->getComponent<game::DragAndDrop>();
        EXPECT_TRUE(!drag || drag->enabled()) << goo->name();
    }
    EXPECT_TRUE(h->find("GooStuck")->getComponent<game::CantDragIt>()->enabled());
    EXPECT_FALSE(late->getComponent<game::DragAndDrop>()->enabled());
}

TEST_F(ExplanationPopUp, WithoutAPauseButtonClosingStillClearsThePause) {
    start("Level2", [&] { pauseButton().setTag("Untagged"); });
    ASSERT_FALSE(popUp().pauseBtn);
    close();
    EXPECT_FALSE(game::LevelState::current().gameIsPaused);
    EXPECT_FALSE(h->find(kPopUp)->activeSelf());
}

TEST_F(ExplanationPopUp, TheNextLoadOfTheLevelShowsItAgain) {
    start();
    close();
    load("Level2");
    h->step();
    EXPECT_TRUE(h->find(kPopUp)->activeSelf());
    EXPECT_TRUE(game::LevelState::current().gameIsPaused);
}
