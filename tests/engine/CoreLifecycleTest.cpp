#include "CoreFixture.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/scene_io/LoadError.hpp"

#include <gtest/gtest.h>

using Calls = std::vector<std::string>;

TEST(FrameOrder, HooksAndRoutinesRunInTheDocumentedOrder) {
    CoreFixture f;
    f.engine->start("core_order");
    EXPECT_EQ(HookRecorder::calls(), (Calls{"Awake", "OnEnable"})) << "a loaded scene wakes at once";

    HookRecorder::calls().clear();
    f.frames(1);
    EXPECT_EQ(HookRecorder::calls(),
              (Calls{"Start", "FixedUpdate", "after physics step", "Update", "advance", "LateUpdate"}));

    // The second frame shows what happens only once: Start and the physics wait are gone. The
    // routine, now waiting for the next frame, resumes between Update and advance.
    HookRecorder::calls().clear();
    f.frames(1);
    EXPECT_EQ(HookRecorder::calls(), (Calls{"FixedUpdate", "Update", "after frame", "advance", "LateUpdate"}));
}

// The first 0.015 s is short of the 0.02 s step, so no step runs. The second brings the total to
// 0.030 s, enough for one step, with 0.010 s left over.
TEST(FrameOrder, NoPhysicsStepUntilAFullStepOfGameTimeHasPassed) {
    CoreFixture f;
    f.engine->start("core_order");
    HookRecorder::calls().clear();
    f.frames(1, 0.015f);
    EXPECT_EQ(std::count(HookRecorder::calls().begin(), HookRecorder::calls().end(), "FixedUpdate"), 0);
    HookRecorder::calls().clear();
    f.frames(1, 0.015f);
    EXPECT_EQ(std::count(HookRecorder::calls().begin(), HookRecorder::calls().end(), "FixedUpdate"), 1);
}

TEST(Activation, DeactivatingStopsHooksAndRoutinesAndWakesOnlyOnce) {
    CoreFixture f;
    f.engine->start("core_order");
    eng::GameObject* recorder = f.scene().find("Recorder");
    ASSERT_NE(recorder, nullptr);
    recorder->setActive(false);
    // Cleared after the switch, so the OnDisable it causes does not count as a hook heard while
    // inactive.
    HookRecorder::calls().clear();
    f.frames(3);
    EXPECT_TRUE(HookRecorder::calls().empty()) << "an inactive object hears nothing, its routine is stopped";
    recorder->setActive(true);
    f.frames(3);
    EXPECT_EQ(HookRecorder::calls().front(), "OnEnable");
    EXPECT_EQ(std::count(HookRecorder::calls().begin(), HookRecorder::calls().end(), "Awake"), 0);
    // The object was switched off before its first frame, while the routine still waited for a
    // physics step. The missing entry shows that switching on again neither resumes that routine
    // nor starts a new one.
    EXPECT_EQ(std::count(HookRecorder::calls().begin(), HookRecorder::calls().end(), "after physics step"), 0);
}

TEST(Activation, DisabledComponentGetsNoFrameHooks) {
    CoreFixture f;
    f.engine->start("core_order");
    auto* rec = f.scene().find("Recorder")->getComponent<HookRecorder>();
    rec->setEnabled(false);
    HookRecorder::calls().clear();
    f.frames(2);
    // Compares the complete list, so it also proves that a component disabled before its first
    // frame does not get Start.
    EXPECT_EQ(HookRecorder::calls(), (Calls{"after physics step", "after frame"}))
        << "routines belong to the object, not the enabled flag";
}

TEST(Destruction, HandlesEmptyAtTheEndOfTheFrameAndDelaysCountGameTime) {
    CoreFixture f;
    f.engine->start("core_order");
    eng::GameObject& now = f.scene().createObject("Now");
    eng::GameObject& later = f.scene().createObject("Later");
    eng::Handle<eng::GameObject> hNow(&now), hLater(&later);
    eng::SceneManager::destroy(&now);
    // At 0.02 s a frame the delay takes 25 frames. One passes below, the 60 at time scale 0 add
    // nothing, and the last 25 bring the total to 0.52 s.
    eng::SceneManager::destroy(&later, 0.5f);
    EXPECT_TRUE(hNow) << "destruction waits for the end of the frame";
    f.frames(1);
    EXPECT_FALSE(hNow);
    EXPECT_TRUE(hLater);
    eng::Time::setTimeScale(0.f);
    f.frames(60);
    EXPECT_TRUE(hLater) << "a delay counts game time";
    eng::Time::setTimeScale(1.f);
    f.frames(25);
    EXPECT_FALSE(hLater);
}

TEST(Destruction, OnDestroyRunsAndChildrenGoWithTheirParent) {
    CoreFixture f;
    f.engine->start("core_order");
    eng::GameObject* recorder = f.scene().find("Recorder");
    eng::GameObject& child = f.scene().createObject("Child", recorder);
    // Destroying the parent frees the child too, so its raw reference must not be used after the
    // frame; the handle can still be asked.
    eng::Handle<eng::GameObject> hChild(&child);
    HookRecorder::calls().clear();
    eng::SceneManager::destroy(recorder);
    f.frames(1);
    EXPECT_FALSE(hChild);
    EXPECT_EQ(HookRecorder::calls().back(), "OnDestroy");
    EXPECT_EQ(f.scene().find("Recorder"), nullptr);
}

namespace {
// Shows how far its routine has come: 1 in the first wait, 3 inside the inner routine, 4 when both
// are done. Tests do not see 2, because the inner routine starts in the same step.
class Waiter : public eng::Component {
public:
    int stage = 0;
    // Kept so that a test can stop the routine from outside.
    eng::RoutineHandle handle;
    void Start() override { handle = startRoutine(wait()); }

private:
    eng::Routine wait() {
        stage = 1;
        co_await eng::seconds(0.3f);
        stage = 2;
        co_await inner();
        stage = 4;
    }
    eng::Routine inner() {
        stage = 3;
        co_await eng::seconds(0.1f);
    }
};
} // namespace

TEST(Routines, GameSecondsStandStillAtTimeScaleZero) {
    CoreFixture f;
    f.engine->start("core_order");
    auto& w = f.scene().createObject("W").addComponent<Waiter>();
    f.frames(1);
    EXPECT_EQ(w.stage, 1);
    eng::Time::setTimeScale(0.f);
    f.frames(100);
    EXPECT_EQ(w.stage, 1);
    eng::Time::setTimeScale(1.f);
    // 14 frames are 0.28 s, and two more make 0.32 s, past the 0.3 s wait. Six further frames add
    // 0.12 s, enough for the inner wait of 0.1 s.
    f.frames(14);
    EXPECT_EQ(w.stage, 1) << "0.28 s of game time is not yet 0.3 s";
    f.frames(2);
    EXPECT_EQ(w.stage, 3) << "the inner routine starts at once";
    f.frames(6);
    EXPECT_EQ(w.stage, 4) << "the outer routine resumes when the inner one ends";
}

TEST(Routines, StoppedByHandleAndEndedWithTheirObject) {
    CoreFixture f;
    f.engine->start("core_order");
    auto& a = f.scene().createObject("A").addComponent<Waiter>();
    auto& b = f.scene().createObject("B").addComponent<Waiter>();
    f.frames(1);
    a.stopRoutine(a.handle);
    eng::SceneManager::destroy(&b.gameObject());
    // 30 frames are 0.6 s, more than the 0.4 s both waits need, so an unstopped routine would have
    // reached stage 4. Only `a` is read afterwards, since `b` was destroyed with its object.
    f.frames(30);
    EXPECT_EQ(a.stage, 1);
}

TEST(Timers, PeriodicTimerFiresAtMostOnceAFrameAndDelayedCallsOnce) {
    CoreFixture f;
    f.engine->start("core_order");
    auto& c = f.scene().createObject("T").addComponent<Waiter>();
    int ticks = 0, once = 0;
    c.every(0.1f, [&] { ++ticks; });
    c.invoke(0.05f, [&] { ++once; });
    // Three frames of 0.25 s hold 7.5 periods of 0.1 s, yet the count must be 3: missed periods
    // are dropped, not made up. The single call is due within the first frame and must not repeat.
    f.frames(3, 0.25f); // each frame holds more than two periods
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(once, 1);
}

TEST(Finding, InactiveInclusiveTagSearchGoesInSceneOrderAndSkipsHideFlags) {
    CoreFixture f;
    f.engine->start("core_tags");
    // "Second" is inactive, so only the inclusive search may return it; the plain one goes on to
    // "Third".
    EXPECT_EQ(f.scene().findWithTagIncludingInactive("Panel")->name(), "Second");
    EXPECT_EQ(f.scene().findWithTag("Panel")->name(), "Third");
    auto all = f.scene().findAllWithTag("Panel");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->name(), "Fourth");
    EXPECT_EQ(f.scene().findWithTagIncludingInactive("Nothing"), nullptr);
    EXPECT_EQ(f.scene().find("Second"), nullptr) << "find by name sees active objects only";
    // Unlike find, a search by full path also reaches inactive objects.
    EXPECT_EQ(f.scene().findByPath("Holder/Second")->name(), "Second");
}

TEST(SceneFiles, BadFieldNamesFileJsonPathAndExpectation) {
    CoreFixture f;
    try {
        f.engine->start("core_bad_field");
        // Reached only if start() returned without throwing.
        FAIL() << "a broken scene must not load";
    } catch (const eng::LoadError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("core_bad_field.json"), std::string::npos) << m;
        EXPECT_NE(m.find("objects[1].components[0].delay"), std::string::npos) << m;
        EXPECT_NE(m.find("expected a number"), std::string::npos) << m;
    }
}

// Both faults, the reference to a path that does not exist and the bad component type, must be in
// the same message. Loading therefore has to collect problems instead of stopping at the first.
TEST(SceneFiles, ReferencesResolveAndEveryProblemIsListed) {
    CoreFixture f;
    try {
        f.engine->start("core_refs");
        FAIL() << "a broken scene must not load";
    } catch (const eng::LoadError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("objects[2].components[0].other"), std::string::npos) << m;
        EXPECT_NE(m.find("Nowhere/Else"), std::string::npos) << m;
        EXPECT_NE(m.find("objects[3].components[0].type"), std::string::npos) << m;
        EXPECT_EQ(m.find("objects[1]"), std::string::npos) << "the good reference is no problem: " << m;
    }
}

TEST(SceneLoads, RequestedLoadHappensAtTheEndOfTheFrameAndMissingScenesKeepTheOldOne) {
    CoreFixture f;
    f.engine->start("core_order");
    // The load is only requested here; the old scene stays active, and references into it stay
    // valid, until the frame ends.
    eng::SceneManager::loadScene(1);
    EXPECT_EQ(f.scene().name(), "core_order");
    f.frames(1);
    EXPECT_EQ(f.scene().name(), "core_tags");
    EXPECT_EQ(f.scene().buildIndex(), 1);
    // A name that cannot be loaded does not throw out of the frame: the current scene stays and
    // the log names the missing one.
    eng::SceneManager::loadScene("not_there");
    f.frames(1);
    EXPECT_EQ(f.scene().name(), "core_tags");
    EXPECT_TRUE(eng::Log::contains("not_there"));
}

TEST(Copies, ACopyOfALiveObjectPointsIntoItsOwnTree) {
    CoreFixture f;
    f.engine->start("core_order");
    eng::GameObject& original = f.scene().createObject("Original");
    eng::GameObject& child = f.scene().createObject("Child", &original);
    eng::GameObject& outside = f.scene().createObject("Outside");
    auto& inner = original.addComponent<HookRecorder>();
    // One reference leads to an object inside the copied tree and the other to one outside,
    // because the copy must treat them differently.
    inner.other = &child;
    auto& outer = child.addComponent<HookRecorder>();
    outer.other = &outside;

    eng::GameObject* copy = eng::SceneManager::instantiate(original, {3.f, 4.f, 0.f});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().position(), (eng::Vec3{3.f, 4.f, 0.f}));
    auto* copiedInner = copy->getComponent<HookRecorder>();
    ASSERT_NE(copiedInner, nullptr);
    // If the pointer had been copied as it was, this would still be the original's child.
    EXPECT_EQ(copiedInner->other.get(), copy->findChild("Child")) << "a reference inside the copy";
    EXPECT_EQ(copy->findChild("Child")->getComponent<HookRecorder>()->other.get(), &outside)
        << "a reference outside stays";
}
