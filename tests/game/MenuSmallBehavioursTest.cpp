// The small interface behaviours: button clicks, the loading wheel, the rising overlay, the
// music switch, full-screen pages, the animation-state panel switch and the button that
// waits for the tutorial.
#include "game/MenuFixture.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/device/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "game/level/Data.hpp"
#include "game/menus/ClickSound.hpp"
#include "game/menus/ClickSoundMenu.hpp"
#include "game/menus/DisableEnablePanel.hpp"
#include "game/menus/LoadingCircle.hpp"
#include "game/menus/Overlay.hpp"
#include "game/menus/PanelTransformAdjusment.hpp"
#include "game/menus/backgroundmusicscript.hpp"

#include <cmath>

using Key = game::Data::Key;

namespace {
// Puts single game components on new objects in the running menu instead of using whole panels.
// The tests share an order: start the menu, add and set up the component, step once so that it
// starts, then act and measure. Settings a component reads when it starts must therefore be made
// before that step. Tests with several cases start the menu again for each one.
class SmallBehaviours : public MenuScene {
protected:
    // A new interface element on the menu's canvas.
    eng::GameObject& element(const std::string& name, eng::GameObject* parent = nullptr) {
        // Without a parent the element goes under the menu's canvas, so its path is "Canvas/"
        // followed by its name.
        eng::GameObject& o = h->scene().createObject(name, parent ? parent : h->find("Canvas"));
        o.addComponent<eng::RectTransform>();
        return o;
    }
    // A button with a click behaviour, started.
    template <class Click>
    eng::AudioSource& clickingButton() {
        eng::GameObject& o = element("Clicky");
        o.addComponent<eng::Image>();
        o.addComponent<eng::Button>();
        // Added after the button, so the button is already there when the click behaviour starts.
        o.addComponent<Click>();
        h->step();
        // No audio source was added above, so the click behaviour has to bring its own by the end
        // of the step.
        eng::AudioSource* source = o.getComponent<eng::AudioSource>();
        // A reference cannot stand for a missing source. Throwing makes the test fail here instead
        // of going on with a null pointer.
        if (!source) throw std::runtime_error("no click source");
        return *source;
    }
    // Brings an angle into the range from 0 to 360. The remainder keeps its sign, hence the added
    // turn: -160 becomes 200, and 560 becomes 200 too. Direction still counts, since 200 degrees
    // the other way gives 160.
    static float turned(float degrees) { return std::fmod(std::fmod(degrees, 360.f) + 360.f, 360.f); }
};
} // namespace

TEST_F(SmallBehaviours, ButtonsClickThroughTheSoundEffects) {
    struct Case {
        const char* clip;
        // A pointer to the fixture's method lets one loop run both versions of the template.
        eng::AudioSource& (SmallBehaviours::*make)();
    };
    for (const Case& c : {Case{"btn1", &SmallBehaviours::clickingButton<game::ClickSound>},
                          Case{"btn2", &SmallBehaviours::clickingButton<game::ClickSoundMenu>}}) {
        SCOPED_TRACE(c.clip);
        // Starting again gives the second case a new button and full sound effects; the first case
        // ends with them muted.
        start();
        eng::AudioSource& source = (this->*c.make)();
        EXPECT_EQ(source.clip.name, c.clip);
        EXPECT_FALSE(source.playOnAwake);
        EXPECT_FALSE(source.isPlaying()) << "silent until clicked";
        clickOrFail("Canvas/Clicky");
        EXPECT_TRUE(source.isPlaying());
        EXPECT_EQ(source.effectiveGain(), 1.f);
        mixer().setFloat("soundeffects", -80.f);
        // The floor counts as true silence. By the usual decibel formula -80 would still give a
        // gain of 0.0001, and this exact comparison would fail.
        EXPECT_EQ(source.effectiveGain(), 0.f) << "muted sound effects silence the click";
        EXPECT_EQ(mixer().gain(*eng::Audio::group("soundeffects")), 0.f);
    }
}

TEST_F(SmallBehaviours, TheLoadingWheelTurnsTwoHundredDegreesASecondAtAnyFrameRate) {
    for (float dt : {1.f / 60.f, 1.f / 25.f}) {
        SCOPED_TRACE(dt);
        start();
        eng::GameObject& wheel = element("Wheel");
        auto& circle = wheel.addComponent<game::LoadingCircle>();
        EXPECT_EQ(circle.rotateSpeed, 200.f);
        // The wheel starts in this step, so its angle is measured only afterwards.
        h->step();
        const float before = wheel.transform().localEulerAngles().z;
        // The number of frames that make up one second: 60 or 25. Rounding matters, because 1 / dt
        // may come out just under the whole number and a plain cast would drop a frame.
        const int frames = static_cast<int>(std::lround(1.f / dt));
        // Frames go straight to the engine so that the test chooses their length. At 60 a second
        // each turns the wheel by 200 / 60, about 3.33 degrees; at 25 a second by 8.
        for (int i = 0; i < frames; ++i) h->engine().frame(dt);
        EXPECT_NEAR(turned(wheel.transform().localEulerAngles().z - before), 200.f, 0.5f);
    }
}

TEST_F(SmallBehaviours, TheOverlayRisesSixtyUnitsASecondAlongItsOwnUp) {
    start();
    eng::GameObject& ui = element("Rising");
    ui.addComponent<game::Overlay>();
    eng::GameObject& world = h->scene().createObject("RisingInTheWorld");
    // Turned a quarter to the left, the object's own up (0, 1) points along (-1, 0). A rise along
    // the world's up would change y and leave x alone.
    world.transform().setLocalEulerAngles({0.f, 0.f, 90.f});
    world.addComponent<game::Overlay>();
    h->step();
    const eng::Vec2 uiStart = ui.getComponent<eng::RectTransform>()->anchoredPosition();
    const eng::Vec3 worldStart = world.transform().position();
    h->runSeconds(1.f);
    // An interface element is measured by its anchored position, in canvas units, and the object
    // in the world by its position there.
    EXPECT_NEAR(ui.getComponent<eng::RectTransform>()->anchoredPosition().y - uiStart.y, 60.f, 0.5f);
    EXPECT_NEAR(world.transform().position().x - worldStart.x, -60.f, 0.5f) << "turned a quarter, up points left";
}

TEST_F(SmallBehaviours, TheMusicSwitchStopsAndStartsTheMenuMusic) {
    start();
    auto& music = component<eng::AudioSource>("MenuMusic");
    auto& switcher = component<game::backgroundmusicscript>("MenuMusic");
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.outputAudioMixerGroup, "music");
    switcher.stopMusic();
    EXPECT_FALSE(music.isPlaying());
    switcher.startMusic();
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(SmallBehaviours, APageIsOneScreenLargeAndItsIndexScreensAlong) {
    struct Case {
        int width, height;
        eng::Vec2 reference;
    };
    // In the first case a canvas unit is one pixel. In the second the canvas is scaled by 1280 /
    // 1920 = 2/3, so a page sized in pixels instead of canvas units would come out too small.
    for (const Case& c : {Case{1080, 1920, {1080.f, 1920.f}}, Case{1280, 720, {1920.f, 1080.f}}}) {
        SCOPED_TRACE(c.width);
        start();
        eng::Screen::setSize(c.width, c.height);
        eng::GameObject& canvas = h->scene().createObject("Pages");
        canvas.addComponent<eng::Canvas>().referenceResolution = c.reference;
        canvas.addComponent<eng::RectTransform>();
        eng::GameObject& page = element("Page", &canvas);
        // The index is set before the step in which the page starts and takes its place.
        page.addComponent<game::PanelTransformAdjusment>().index = 2;
        h->step();
        const eng::ScreenRect r = page.getComponent<eng::RectTransform>()->screenRect();
        EXPECT_NEAR(r.w, c.width, 0.01f);
        EXPECT_NEAR(r.h, c.height, 0.01f);
        // Index 0 would lie at x = 0, so index 2 starts at 2160 on the first screen and at 2560 on
        // the second.
        EXPECT_NEAR(r.x, 2.f * c.width, 0.01f) << "two screens to the right of the first page";
        // Canvas units can be compared with these pixel numbers only where the scale is 1; on the
        // other screen the page would be 1920 units wide.
        if (c.reference.x == c.width) {
            EXPECT_EQ(page.getComponent<eng::RectTransform>()->sizeDelta(), eng::Vec2(1080.f, 1920.f));
            EXPECT_EQ(page.getComponent<eng::RectTransform>()->anchoredPosition(), eng::Vec2(2160.f, 0.f));
        }
    }
}

TEST_F(SmallBehaviours, APanelSwitchHidesItsPanelOnEnteringAndOnLeavingItsState) {
    start();
    eng::GameObject& panel = element("Panel");
    eng::GameObject& card = element("Card", &panel);
    (void)card;
    eng::GameObject& driver = element("Driver");
    auto& animator = driver.addComponent<eng::Animator>();
    animator.controller = eng::AnimationName{"menu_panel"};
    auto& watcher = driver.addComponent<game::DisableEnablePanel>();
    watcher.panel = &panel;
    watcher.state = "open";
    // The controller was given after the animator had been added to an active object, so the
    // driver is switched off and on again once everything is set.
    driver.setActive(false);
    driver.setActive(true); // starts the animator on its controller
    h->step();
    EXPECT_TRUE(panel.activeSelf()) << "another state leaves the panel alone";
    animator.setTrigger("start");
    h->step();
    EXPECT_FALSE(panel.activeSelf()) << "entered";
    // Shown again by hand; otherwise the panel would still be hidden from the entering, and the
    // check on leaving would prove nothing.
    panel.setActive(true);
    animator.setTrigger("end");
    h->step();
    EXPECT_FALSE(panel.activeSelf()) << "left";
}

TEST_F(SmallBehaviours, TheTutorialGatedButtonOpensOnlyAfterTheTutorial) {
    struct Case {
        std::vector<eng::StoreEntry> seeded;
        bool interactable;
    };
    // No stored key, a stored 0 and a stored 1: a player who never began the tutorial must be
    // treated like one recorded as not having done it.
    for (const Case& c :
         {Case{{}, false}, Case{{{Key::isDidTutorial, 0}}, false}, Case{{{Key::isDidTutorial, 1}}, true}}) {
        start(c.seeded);
        EXPECT_EQ(component<eng::Button>("Canvas/Menu/Buttons/LeaderboardButton").interactable, c.interactable);
    }
}
