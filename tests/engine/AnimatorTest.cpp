#include "engine/anim/AnimComponents.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/anim/AnimatorStateListener.hpp"
#include "engine/anim/Tintable.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/reflect/ComponentRegistry.hpp"
#include "engine/store/MemoryStore.hpp"
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Sits beside the door's animator: hears its state changes and its clip's event, and
// carries the tint its "glow" clip fades.
class AnimProbe : public eng::Component, public eng::AnimatorStateListener, public eng::Tintable {
public:
    std::vector<std::string> heard;
    std::vector<int> rings;
    eng::Color color = eng::Color::white();

    // Clip events call operations by their registered name, so the controller's "Ring" reaches
    // ring() only through this entry.
    static void describe(eng::TypeBuilder<AnimProbe>& t) { t.operation("Ring", &AnimProbe::ring); }
    void ring(int n) { rings.push_back(n); }
    void onStateEnter(const std::string& state) override { heard.push_back("enter " + state); }
    void onStateExit(const std::string& state) override { heard.push_back("exit " + state); }
    eng::Color tint() const override { return color; }
    void setTint(eng::Color c) override { color = c; }
};

std::string fixtures() { return std::string(PLINKORA_TESTS_DIR) + "/engine/fixtures"; }

// The scene anim_door: "Door" (an animator on the fixture controller anim_door, and a probe)
// and "Unscaled" (the same controller in real time). Frames are 1/16 s, so clip times add
// up exactly.
class AnimatorTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.0625f;

    void SetUp() override {
        // Component types have to be registered before the scene is loaded, because the scene file
        // refers to them by name.
        eng::registerAnimComponents();
        eng::ComponentRegistry::global().add<AnimProbe>("AnimProbe");
        eng::Time::reset();
        eng::Log::clear();
        // Quiet mode still records lines, which is what lets the tests ask Log::contains().
        eng::Log::setQuiet(true);
        engine = std::make_unique<eng::Engine>(eng::AssetLocator(fixtures(), fixtures()),
                                               eng::BuildSettings({"anim_door"}),
                                               eng::Services::doubles(std::make_unique<eng::MemoryStore>()));
        // The cache outlives a test, so it is emptied before the scene loads its controllers. The
        // locator belongs to the engine, which is why it is set after the engine is built and
        // before start().
        eng::AnimatorController::clearCache();
        eng::AnimatorController::setAssets(&engine->assets());
        engine->start("anim_door");
        door = engine->activeScene().find("Door")->getComponent<eng::Animator>();
        probe = engine->activeScene().find("Door")->getComponent<AnimProbe>();
        unscaled = engine->activeScene().find("Unscaled")->getComponent<eng::Animator>();
    }
    // The shared locator pointer refers into the engine, so it is cleared along with it, and the
    // cache is emptied so that no controller carries over to the next test.
    void TearDown() override {
        engine.reset();
        eng::AnimatorController::setAssets(nullptr);
        eng::AnimatorController::clearCache();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(kFrame);
    }
    float scaleOf(eng::Animator* a) { return a->transform().localScale().x; }

    std::unique_ptr<eng::Engine> engine;
    // These three point into the engine's scene and are valid only until TearDown resets the
    // engine.
    eng::Animator* door = nullptr;
    AnimProbe* probe = nullptr;
    eng::Animator* unscaled = nullptr;
};

TEST_F(AnimatorTest, TriggerPlaysClipWhoseEventCallsAnOperationAndStateChangesReachListeners) {
    frames(1);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"enter idle"})) << "the default state is entered first";

    door->setTrigger("start");
    frames(1);
    EXPECT_TRUE(door->isInState("growing"));
    // One frame entered the state and four more add 4 × 0.0625 = 0.25 s. That is half of the 0.5 s
    // tween, hence a scale of 1.5.
    frames(4); // 0.25 s into "grow"
    EXPECT_EQ(probe->rings, (std::vector<int>{7})) << "the event at 0.25 s calls Ring(7)";
    EXPECT_FLOAT_EQ(scaleOf(door), 1.5f) << "scale tweens 1 -> 2 over 0.5 s";

    eng::GameObject* lamp = door->gameObject().findChild("Lamp");
    // Six frames into the clip is 0.375 s, just before the key at 0.4 s. The next frame reaches
    // 0.4375 s and crosses it.
    frames(2);
    EXPECT_TRUE(lamp->activeSelf());
    frames(1); // past 0.4 s
    EXPECT_FALSE(lamp->activeSelf()) << "the active track switches the child off at its key";

    frames(1); // the clip ends: back to idle by exit time
    EXPECT_TRUE(door->isInState("idle"));
    // The end value stays after the clip is left: going back to idle doesn't restore the scale of
    // 1.
    EXPECT_FLOAT_EQ(scaleOf(door), 2.f);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"enter idle", "exit idle", "enter growing", "exit growing",
                                                      "enter idle"}));
    // A trigger still pending would start "growing" again within these frames, and a second ring
    // would follow later.
    frames(3);
    EXPECT_TRUE(door->isInState("idle")) << "the transition consumed the trigger";
    EXPECT_EQ(probe->rings.size(), 1u);
}

TEST_F(AnimatorTest, TriggerTheControllerDoesNotKnowIsIgnoredWithALogLine) {
    frames(1);
    for (const char* name : {"jump", "lit"}) { // unknown, and a bool rather than a trigger
        // Cleared for each name, otherwise the controller's name in the first message would
        // satisfy the second check.
        eng::Log::clear();
        door->setTrigger(name);
        EXPECT_TRUE(eng::Log::contains(std::string("\"") + name + "\"")) << name;
        EXPECT_TRUE(eng::Log::contains("anim_door")) << name;
    }
    frames(3);
    EXPECT_TRUE(door->isInState("idle"));
}

TEST_F(AnimatorTest, BoolTransitionsFollowTheValueWithoutRestartingTheState) {
    frames(1);
    door->setBool("lit", true);
    EXPECT_TRUE(door->getBool("lit"));
    frames(1);
    EXPECT_TRUE(door->isInState("lit")) << "from any state while lit is true";
    // Had the state been entered again on each frame, its time would still be 0 here instead of 4
    // × 0.0625 s.
    frames(4);
    EXPECT_FLOAT_EQ(door->stateTime(), 0.25f) << "a bool that still holds does not re-enter the state";
    EXPECT_FLOAT_EQ(probe->color.a, 0.5f) << "the glow clip fades the tint's alpha to 0.5 and holds it";

    door->setBool("lit", false);
    frames(1);
    EXPECT_TRUE(door->isInState("idle"));
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesGameTimeAnimatorsButNotUnscaledOnes) {
    frames(1);
    door->setTrigger("start");
    unscaled->setTrigger("start");
    // Set before the triggers are taken, so the door enters "growing" in a frame that adds no game
    // time. The unscaled animator spends one frame entering and four more running: 0.25 s, scale
    // 1.5.
    eng::Time::setTimeScale(0.f);
    frames(5);
    EXPECT_TRUE(door->isInState("growing")) << "a trigger still changes state";
    EXPECT_FLOAT_EQ(door->stateTime(), 0.f);
    EXPECT_FLOAT_EQ(scaleOf(door), 1.f);
    EXPECT_FLOAT_EQ(unscaled->stateTime(), 0.25f);
    EXPECT_FLOAT_EQ(scaleOf(unscaled), 1.5f);
}

TEST_F(AnimatorTest, BrokenControllerListsEveryProblemWithFileAndJsonPath) {
    std::vector<std::string> errors;
    // A broken file yields no controller, yet loading goes on past the first problem, so one call
    // collects them all.
    EXPECT_EQ(eng::AnimatorController::load(fixtures() + "/animations/anim_broken.json", errors), nullptr);
    struct Case {
        const char* path;
        const char* says;
    };
    const Case cases[] = {
        {"parameters[1]", "used once"},
        {"parameters[2].type", "\"trigger\" or \"bool\""},
        {"clips.move.tracks[0].keys[1]", "time order"},
        {"clips.move.tracks[1].property", "position, anchoredPosition"},
        {"clips.move.tracks[2].keys[0].easing", "linear, easeIn"},
        {"clips.move.tracks[3].keys[0].time", "from 0 to the clip's duration"},
        {"clips.move.events[0].call", "NoSuchOperation"},
        {"states[0].clip", "\"missing\""},
        {"states[1].speeed", "unknown field"},
        {"transitions[0].to", "\"nowhere\""},
        {"transitions[1]", "conditions or an exit time"},
    };
    for (const Case& c : cases) {
        // The closing colon pins the whole path: "parameters[1]: " can't be satisfied by an error
        // about a field below parameters[1].
        std::string where = "anim_broken.json: " + std::string(c.path) + ": ";
        bool found = std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(where) != std::string::npos && e.find(c.says) != std::string::npos;
        });
        EXPECT_TRUE(found) << where << c.says;
    }
    // The loop proves that each expected problem is reported, and the count proves that nothing
    // else is.
    EXPECT_EQ(errors.size(), std::size(cases));
}

TEST_F(AnimatorTest, SampleControllersLoadCleanly) {
    eng::AssetLocator shipped(PLINKORA_ASSETS, PLINKORA_GENERATED);
    for (const char* name : {"panelSlide", "popIn", "clockTick", "wobble"}) {
        auto path = shipped.find(eng::AssetKind::Animation, name);
        ASSERT_TRUE(path) << name;
        std::vector<std::string> errors;
        EXPECT_NE(eng::AnimatorController::load(*path, errors), nullptr) << name;
        // The streamed message is evaluated only when the check fails, so front() is never called
        // on an empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

TEST_F(AnimatorTest, PanelSlidesInFromBelowToWhereItWasPlacedAndOutAgain) {
    eng::AssetLocator shipped(PLINKORA_ASSETS, PLINKORA_GENERATED);
    // Controllers are found by name through this locator, so it has to be switched before the
    // panel's animator looks for its own.
    eng::AnimatorController::setAssets(&shipped);
    eng::GameObject& panel = engine->activeScene().createObject("Panel");
    auto& rect = panel.addComponent<eng::RectTransform>();
    rect.setAnchoredPosition({100.f, 50.f});
    auto animator = std::make_unique<eng::Animator>();
    // The controller is named before the component joins the object, so the animator never runs
    // without one.
    animator->controller = {"panelSlide"};
    auto& slide = static_cast<eng::Animator&>(panel.addComponent(std::move(animator)));

    frames(1);
    // The clip moves the panel relative to where it was placed: 50 - 900 = -850, with x left at
    // 100. The position therefore has to be set before the animator's first frame.
    EXPECT_EQ(rect.anchoredPosition(), (eng::Vec2{100.f, -850.f})) << "hidden below its place";
    slide.setTrigger("start");
    frames(3);
    EXPECT_GT(rect.anchoredPosition().y, 50.f) << "the back easing overshoots before settling";
    frames(3);
    EXPECT_EQ(rect.anchoredPosition(), (eng::Vec2{100.f, 50.f}));
    slide.setTrigger("end");
    frames(7);
    EXPECT_TRUE(slide.isInState("closed"));
    // Exact equality after a full round trip shows that offsets are applied to the remembered
    // place and don't add up.
    EXPECT_EQ(rect.anchoredPosition(), (eng::Vec2{100.f, -850.f}));
}

} // namespace
