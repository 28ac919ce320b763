// Playing the tutorial level: the name entry, the greeting, the taps, the drag exercise,
// the scoreboard, free play and finishing.
#include "support/Harness.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/app/SdlInput.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/TextInput.hpp"
#include "engine/inspect/InputScript.hpp"
#include "engine/ui/Text.hpp"
#include "game/controls/DragAndDrop.hpp"
#include "game/level/Data.hpp"
#include "game/tutorial/TutorialManagerScript.hpp"

#include <gtest/gtest.h>

using game::Data;
using Key = game::Data::Key;

using game::TutorialManagerScript;

namespace {
// Drives the tutorial scene through simulated clicks, taps, drags and typed text, and follows it
// by the manager's popUpIndex, which runs from 0 to 5. Each test calls start() for a new game,
// then playTo() or enterName() to reach the step it is about. Steps 1 and 3 end after a delay, so
// the tests wait for them in game time; steps 2 and 4 need a fresh press, and step 5 lasts until
// the finish button. Results are read from the scene objects, the manager's fields and the
// harness's store.
const eng::Vec2 kGoo1{-4.5f, -2.7f};
const eng::Vec2 kMarker{4.5f, -2.7f};
const eng::Vec2 kOpenSpace{0.f, 0.5f};
// The order matters: the position of a path is the popUpIndex at which that pop-up shows.
const char* const kPopUps[] = {"Canvas/NamePopUp",       "Canvas/GreetingPopUp",    "Canvas/TapPopUp",
                               "Canvas/DragPopUp",       "Canvas/ScoreBoardPopUp",  "Canvas/FreePlayPopUp"};
// Five seconds at 60 frames a second, which leaves room for the waits of about three seconds in
// the greeting and after the drag.
constexpr int kEnoughFrames = 60 * 5;

class TutorialLevel : public ::testing::Test {
protected:
    void start() {
        h.reset(); // one game at a time
        h = std::make_unique<Harness>();
        h->load("tutorialLevel");
        h->step();
    }
    TutorialManagerScript& manager() { return *h->find("Canvas")->getComponent<TutorialManagerScript>(); }
    int step() { return manager().popUpIndex; }
    bool shown(const std::string& path) { return h->find(path)->activeInHierarchy(); }
    // A failed ASSERT leaves just this helper, not the test that called it, so the test runs on
    // and may report further failures that follow from the first.
    void clickOrFail(const std::string& path) { ASSERT_TRUE(h->click(path)) << path << " is not on screen"; }

    // Taps the name field, types and confirms, as the player does.
    void enterName(const std::string& typed) {
        clickOrFail("Canvas/NamePopUp/input");
        eng::TextInput::type(typed);
        h->step();
        clickOrFail("Canvas/NamePopUp/ConfirmButton");
        h->step();
    }
    void waitForStep(int index) { ASSERT_TRUE(h->runUntil([&] { return step() == index; }, kEnoughFrames)) << index; }
    // Plays the tutorial as a player would until the given step shows.
    void playTo(int index) {
        // The conditions add up instead of excluding each other. playTo(4) enters the name, waits
        // out the greeting until step 2, taps to reach step 3, drags the goo to the marker and
        // waits for step 4.
        if (index >= 1) enterName("Alice");
        if (index >= 2) waitForStep(2);
        if (index >= 3) h->tap(kOpenSpace);
        if (index >= 4) {
            h->drag(kGoo1, kMarker, 40);
            // The drag does not change the step at once: the praise text stays for about three
            // seconds first.
            waitForStep(4);
        }
        if (index >= 5) h->tap(kOpenSpace);
        ASSERT_EQ(step(), index);
    }

    std::unique_ptr<Harness> h;
};
} // namespace

TEST_F(TutorialLevel, TheNameRuleCountsUtf16UnitsAndStoresTheNameAsTyped) {
    struct Case {
        std::string typed;
        bool accepted;
    };
    const std::vector<Case> cases{
        {"Al", true},
        {"Alexandria", true},             // 10
        {"A", false},
        {"Alexandrina", false},           // 11
        {"   ", false},
        {"\xE3\x80\x80\xE3\x80\x80", false}, // two ideographic spaces are blank as well
        {"  Bo", true},                   // stored with its spaces
        {"\xF0\x9F\x98\x80", true},        // one character beyond the basic plane: two units
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", true},  // 5 such: 10 units
        {"Bob\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", false}, // 7 characters, 11 units
        {"J\xC3\xBCrgen", true},          // two-byte letters count once
        {"Al\xC2\x9B", false},            // no control characters
        {"Al\xC3", false},                // nor a broken letter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(TutorialManagerScript::isNameIsValid(c.typed), c.accepted);
        start();
        enterName(c.typed);
        if (c.accepted) {
            EXPECT_EQ(step(), 1);
            EXPECT_EQ(h->store().getString(Key::Name, "<none>"), c.typed);
            EXPECT_EQ(manager().validName, c.typed);
        } else {
            EXPECT_EQ(step(), 0);
            EXPECT_FALSE(h->store().hasKey(Key::Name));
            EXPECT_EQ(h->label("Canvas/NamePopUp/text"), TutorialManagerScript::kNameRejection);
            EXPECT_FALSE(manager().finishedPopup1) << "the player can confirm again";
        }
    }
}

TEST_F(TutorialLevel, ARejectedNameCanBeConfirmedAgainAndThenCorrected) {
    start();
    enterName("A");
    // Wiping the message by hand means the check below passes only if the second confirmation
    // writes it again.
    h->find("Canvas/NamePopUp/text")->getComponent<eng::Text>()->text = "";
    clickOrFail("Canvas/NamePopUp/ConfirmButton");
    h->step();
    EXPECT_EQ(h->label("Canvas/NamePopUp/text"), TutorialManagerScript::kNameRejection) << "the same bad name again";
    EXPECT_EQ(step(), 0);

    // The field keeps the rejected "A" and typing appends to it, so two more letters make a valid
    // name.
    enterName("nn"); // the field now holds "Ann"
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(h->store().getString(Key::Name, ""), "Ann");
}

TEST_F(TutorialLevel, TheKeyboardsBackspaceAndEnterEditTheName) {
    start();
    clickOrFail("Canvas/NamePopUp/input");
    eng::TextInput::type("Alicx");
    h->step();
    eng::SdlInput keyboard;
    // Backspace turns "Alicx" into "Alic", the text event adds the "e", and Return must leave no
    // character of its own in the name.
    for (SDL_Keycode key : {SDLK_BACKSPACE, SDLK_e, SDLK_RETURN}) {
        SDL_Event press{};
        press.type = SDL_KEYDOWN;
        press.key.keysym.sym = key;
        keyboard.handle(press);
        if (key == SDLK_e) eng::TextInput::type("e"); // letters arrive as text events
    }
    h->step();
    clickOrFail("Canvas/NamePopUp/ConfirmButton");
    h->step();
    EXPECT_EQ(h->store().getString(Key::Name, ""), "Alice");
}

TEST_F(TutorialLevel, TheGreetingNamesThePlayerAndTapsDoNotShortenIt) {
    start();
    enterName("Alice");
    ASSERT_EQ(step(), 1);
    // Twenty taps of two frames each take 40 frames, about 0.7 s. With the 2 s below that makes
    // 2.7 s, still inside the greeting; another half second, 3.2 s in total, is past its end.
    for (int i = 0; i < 20; ++i) h->tap(kOpenSpace);
    EXPECT_EQ(h->label("Canvas/GreetingPopUp/text"), "Hi Alice,\nnice to meet you.");
    h->runSeconds(2.f); // 2.7 s into the greeting
    EXPECT_EQ(step(), 1);
    h->runSeconds(0.5f);
    EXPECT_EQ(step(), 2);
}

TEST_F(TutorialLevel, OnlyTheCurrentPopUpShowsAtEachStep) {
    for (int index = 0; index <= 5; ++index) {
        // Each step is reached from a new game, so an object left visible by an earlier round
        // cannot affect this one.
        start();
        playTo(index);
        h->step();
        for (int i = 0; i <= 5; ++i) EXPECT_EQ(shown(kPopUps[i]), i == index) << "step " << index << ", pop-up " << i;
    }
}

TEST_F(TutorialLevel, APressAdvancesTheTapStepsOnceAtAnyTimeScale) {
    // The pointer counts at any time scale; a touch only at normal speed. Here one finger is
    // both, so each press moves on exactly one step, however fast the game runs.
    struct Case {
        int index;
        float timeScale;
    };
    for (const Case c : {Case{2, 1.f}, Case{2, 0.5f}, Case{2, 0.f}, Case{4, 1.f}, Case{4, 0.5f}, Case{4, 0.f}}) {
        SCOPED_TRACE(::testing::Message() << "step " << c.index << " at time scale " << c.timeScale);
        start();
        playTo(c.index);
        // The scale is changed only after playTo(), whose waits need game time to pass; at scale 0
        // the greeting would not run out.
        eng::Time::setTimeScale(c.timeScale);
        // Five frames without a press show that neither the passing frames nor the tap that led
        // here moves the step on.
        h->step(5);
        EXPECT_EQ(step(), c.index) << "waits for a press";
        h->tap(kOpenSpace);
        // Checking for exactly one step more catches a press counted twice, once as pointer and
        // once as touch, which would skip a pop-up.
        EXPECT_EQ(step(), c.index + 1);
    }
}

TEST_F(TutorialLevel, AFingerAlreadyDownWhenTheTapStepBeginsDoesNotAdvanceIt) {
    start();
    enterName("Alice");
    // The finger goes down during the greeting, where presses have no effect, and is held across
    // the change to step 2.
    h->press(kOpenSpace);
    waitForStep(2);
    h->step(30);
    EXPECT_EQ(step(), 2);
    h->release(kOpenSpace);
    h->step();
    // After the release a new press counts again, and it moves on by a single step.
    h->tap(kOpenSpace);
    EXPECT_EQ(step(), 3);
}

TEST_F(TutorialLevel, TheGooCanOnlyBeDraggedInTheExerciseAndTheMarkerEndsIt) {
    start();
    playTo(2);
    h->step();
    auto* goo1 = h->find("Goo1");
    EXPECT_TRUE(goo1->activeInHierarchy());
    // The goo is already visible at step 2, but its drag component stays off until the exercise
    // begins.
    EXPECT_FALSE(goo1->getComponent<game::DragAndDrop>()->enabled());
    EXPECT_FALSE(shown("Marker"));

    h->tap(kOpenSpace);
    h->step();
    EXPECT_TRUE(goo1->getComponent<game::DragAndDrop>()->enabled());
    EXPECT_TRUE(shown("Marker"));
    h->drag(kGoo1, kMarker, 40);
    h->step();
    EXPECT_TRUE(manager().finishedPopup3);
    EXPECT_EQ(h->label("Canvas/DragPopUp/text"), "Good Job!");
    EXPECT_EQ(h->find("Canvas/DragPopUp/text")->getComponent<eng::Text>()->alignment, eng::TextAlignment::Center);
    EXPECT_FALSE(shown("Canvas/DragPopUp/SkipButton"));
    EXPECT_FALSE(shown("Canvas/DragPopUp/goo"));
    EXPECT_FALSE(shown("Canvas/DragPopUp/hand"));
    EXPECT_FALSE(h->find("Canvas/DragPopUp")->getComponent<eng::Animator>()->enabled());
    // The goo's own flag is checked here, so it has been switched off itself and is not just
    // hidden by a parent.
    EXPECT_FALSE(goo1->activeSelf());
    EXPECT_FALSE(shown("Marker"));

    // The two waits bracket the change: it must come later than 2.8 s and no later than about 3.2
    // s after the drag.
    h->runSeconds(2.8f);
    EXPECT_EQ(step(), 3) << "\"Good Job!\" stays about three seconds";
    h->runSeconds(0.4f);
    EXPECT_EQ(step(), 4);
    EXPECT_TRUE(shown("Canvas/ScoreBoard"));
}

TEST_F(TutorialLevel, TheSkipControlEndsTheExerciseWithoutTheDrag) {
    start();
    playTo(3);
    h->runSeconds(0.5f); // the pop-up has popped in
    clickOrFail("Canvas/DragPopUp/SkipButton");
    h->step();
    EXPECT_EQ(h->label("Canvas/DragPopUp/text"), "Good Job!");
    // Skipping takes the same way out as the drag: the praise text first, then step 4 after its
    // delay.
    waitForStep(4);
}

TEST_F(TutorialLevel, TappingTheScoreboardStillsItsAuraAndBringsTwoMoreGoos) {
    start();
    playTo(4);
    h->step();
    EXPECT_TRUE(h->find("Canvas/ScoreBoard/Aura")->activeInHierarchy());
    EXPECT_FALSE(shown("Goo2"));
    h->tap(kOpenSpace);
    EXPECT_EQ(step(), 5);
    EXPECT_FALSE(h->find("Canvas/ScoreBoard")->getComponent<eng::Animator>()->enabled());
    // Only the aura is switched off; the scoreboard around it loses its animation but stays on
    // screen.
    EXPECT_FALSE(h->find("Canvas/ScoreBoard/Aura")->activeSelf());
    EXPECT_TRUE(shown("Canvas/ScoreBoard"));
    EXPECT_TRUE(shown("Goo2"));
    EXPECT_TRUE(shown("Goo3"));
    h->runSeconds(5.f);
    EXPECT_EQ(step(), 5) << "free play lasts until the finish control";
}

TEST_F(TutorialLevel, FinishingStoresTheTutorialAsDoneAndOpensLevelOne) {
    start();
    playTo(5);
    h->runSeconds(0.5f); // the pop-up has popped in
    EXPECT_FALSE(h->store().hasKey(Key::isDidTutorial)) << "only the name is stored before the finish";
    clickOrFail("Canvas/FreePlayPopUp/FinishButton");
    h->step();
    EXPECT_EQ(h->store().getInt(Key::isDidTutorial, 0), 1);
    // Finishing also writes the first challenge's key and the new-challenge mark, along with the
    // tutorial flag.
    EXPECT_EQ(h->store().getInt(Data::challengeKey(0), 0), 1);
    EXPECT_EQ(h->store().getInt(Key::newChallenge, 0), 1);
    EXPECT_EQ(h->scene().buildIndex(), 2);
    EXPECT_EQ(h->scene().name(), "Level1");
}

TEST_F(TutorialLevel, AnInputScriptPlaysItThroughFromAnEmptyStoreAndThePlayButtonThenLeadsToTheMap) {
    start();
    // The frame numbers leave room for the delays. The name is confirmed at frame 18 and the
    // greeting takes about 180 frames, so the touch at 240 falls into step 2. The drag runs from
    // 250 to about 310, the praise lasts until about 490, and the touch at 540 meets step 4. The
    // finish button is clicked at 600, once its pop-up has had time to appear. Shortening a gap
    // can make an event arrive while its step is not yet showing.
    eng::InputScript script = eng::InputScript::parse(nlohmann::json::parse(R"({"events": [
        {"frame": 10, "click": "Canvas/NamePopUp/input"},
        {"frame": 14, "type": "Name"},
        {"frame": 18, "click": "Canvas/NamePopUp/ConfirmButton"},
        {"frame": 240, "touch": "began", "world": [0, 1]},
        {"frame": 241, "touch": "ended", "world": [0, 1]},
        {"frame": 250, "drag": {"from": [-4.5, -2.7], "to": [4.5, -2.7], "frames": 60}, "space": "world"},
        {"frame": 540, "touch": "began", "world": [0, 1]},
        {"frame": 541, "touch": "ended", "world": [0, 1]},
        {"frame": 600, "click": "Canvas/FreePlayPopUp/FinishButton"}
    ]})"), "tutorial.json");
    // The frames after the last event give the finish click time to store its results and open the
    // level.
    for (long frame = 0; frame <= script.lastFrame() + 2; ++frame) {
        script.feed(frame);
        h->step();
    }
    EXPECT_EQ(h->store().getString(Key::Name, ""), "Name");
    EXPECT_EQ(h->store().getInt(Key::isDidTutorial, 0), 1);
    EXPECT_EQ(h->store().getInt(Data::challengeKey(0), 0), 1);
    EXPECT_EQ(h->scene().name(), "Level1");

    h->load("MainMenu");
    h->step();
    clickOrFail("Canvas/Menu/PlayButton");
    // Either sign is enough: the map is the current scene, or the log already names it.
    ASSERT_TRUE(h->runUntil([&] { return h->scene().name() == "LevelSelector" || h->logContains("scene LevelSelector"); },
                            kEnoughFrames));
}
