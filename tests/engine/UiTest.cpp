#include "engine/runtime/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/TextInput.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/render/SoftwareTarget.hpp"
#include "engine/reflect/ComponentRegistry.hpp"
#include "engine/store/MemoryStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/DragEvents.hpp"
#include "engine/ui/GuiOverlay.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiComponents.hpp"
#include "engine/ui/UiSystem.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using eng::Color;
using eng::GameObject;
using eng::RectTransform;
using eng::ScreenRect;
using eng::Vec2;

namespace {

// The operations the fixture scene's controls are bound to; it writes down each call.
class UiCallLog : public eng::Component {
public:
    // The log is one static list rather than a field, so a test can read it without finding the
    // component that the scene created. It outlives a test, which is why the fixture empties it
    // before each one.
    static std::vector<std::string>& calls() {
        static std::vector<std::string> c;
        return c;
    }
    void record(const std::string& what) { calls().push_back(what); }
    void recordBool(bool value) { calls().push_back(value ? "true" : "false"); }
    // Rounds to the nearest whole number so that a slider value compares as plain text: -30.f is
    // logged as "-30", with no decimals to match.
    void recordFloat(float value) { calls().push_back(std::to_string(static_cast<int>(std::lround(value)))); }

    // Gives each method the name under which a scene's bindings can find it. Renaming an operation
    // here breaks any scene data that uses the old name.
    static void describe(eng::TypeBuilder<UiCallLog>& t) {
        t.operation("record", &UiCallLog::record)
            .operation("recordBool", &UiCallLog::recordBool)
            .operation("recordFloat", &UiCallLog::recordFloat);
    }
};

// Immediate-mode overlay buttons, counting their taps.
class OverlayButtons : public eng::Component {
public:
    int taps = 0;
    // The button is declared afresh on each call and its return value reports the tap, so the
    // count rises only on a call where a tap is delivered.
    void OnGUI() override {
        if (eng::GuiOverlay::button({0.f, 0.f, 300.f, 100.f}, "Finish")) ++taps;
    }
};

// GoogleTest builds a new fixture for each test, so each starts with its own engine and store,
// while the static state is reset in the constructor.
class UiTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    // Component types are registered before any scene is loaded, since a scene can only create
    // types the registry knows. Time, input, text, screen size and the call log are static and
    // would otherwise carry over from the test before.
    UiTest() {
        eng::registerUiComponents();
        eng::ComponentRegistry::global().add<UiCallLog>("UiCallLog");
        eng::Time::reset();
        eng::Input::reset();
        eng::TextInput::reset();
        eng::Log::setQuiet(true);
        eng::Screen::setSize(1280, 720);
        UiCallLog::calls().clear();
        std::string fixtures = std::string(PLINKORA_TESTS_DIR) + "/engine/fixtures";
        engine_ = std::make_unique<eng::Engine>(eng::AssetLocator(fixtures, fixtures), eng::BuildSettings({"ui_menu"}),
                                                eng::Services::doubles(std::make_unique<eng::MemoryStore>()));
    }

    // Runs one frame after the start, so tests begin with a scene that has already been through an
    // update.
    void load(const std::string& scene) {
        engine_->start(scene);
        frames(1);
    }
    eng::Scene& scene() { return engine_->activeScene(); }
    eng::UiSystem& ui() { return scene().system<eng::UiSystem>(); }
    // Throws with the path in the message, so a misspelt path or a changed fixture scene fails by
    // name.
    GameObject& object(const std::string& path) {
        GameObject* o = scene().findByPath(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    // The object at the path must carry a T, as the result of the lookup is dereferenced directly.
    template <class T>
    T& component(const std::string& path) {
        return *object(path).getComponent<T>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->frame(kFrame);
    }
    Vec2 centreOf(const std::string& path) { return ui().rectOf(path).value().center(); }
    // Press and release each get a frame of their own. Without the frame between them the UI would
    // never see the pointer held down.
    void tap(Vec2 at) {
        eng::Input::pressed(at);
        frames(1);
        eng::Input::released(at);
        frames(1);
    }
    void tap(const std::string& path) { tap(centreOf(path)); }
    // Down at `from`, through `steps` even moves to `to`, and (unless told to hold) up there.
    void drag(Vec2 from, Vec2 to, int steps, bool lift = true) {
        eng::Input::pressed(from);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            // The fraction runs from 1/steps to 1, so the first move already leaves the start and
            // the last lands on the end point. Fewer steps over the same distance make a faster
            // drag.
            eng::Input::moved(Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            frames(1);
        }
        if (!lift) return;
        eng::Input::released(to);
        frames(1);
    }

    // A canvas built in code, with one element under it.
    RectTransform& element(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
        // Each call makes another canvas of its own, so two elements never share a parent. They
        // have the same names too, so tests keep the returned reference instead of looking
        // elements up by path.
        GameObject& canvas = scene().createObject("Canvas");
        canvas.addComponent<eng::Canvas>();
        canvas.addComponent<RectTransform>();
        GameObject& o = scene().createObject("Element", &canvas);
        auto& rt = o.addComponent<RectTransform>();
        rt.setAnchors(anchorMin, anchorMax);
        rt.setPivot(pivot);
        rt.setAnchoredPosition(position);
        rt.setSizeDelta(size);
        return rt;
    }

    std::unique_ptr<eng::Engine> engine_;
};

// Compares with a small tolerance because scaling by 720/1080 gives fractions that floats can't
// hold exactly.
void expectRect(const ScreenRect& got, const ScreenRect& want) {
    const float tolerance = 0.01f;
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.w, want.w, tolerance);
    EXPECT_NEAR(got.h, want.h, tolerance);
}

// ---- Change events set by code ----

TEST_F(UiTest, ToggleSetByCodeFiresOnlyWhenItsStateChanges) {
    load("ui_menu");
    auto& toggle = component<eng::Toggle>("Canvas/Mute");
    int heard = 0;
    toggle.onValueChanged.addListener([&heard] { ++heard; });

    toggle.setIsOn(true);
    toggle.setIsOn(true);
    EXPECT_EQ(UiCallLog::calls(), (std::vector<std::string>{"true"}));
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(object("Canvas/Mute/Check").activeSelf());

    // The silent setter must still update the check mark. It also leaves the state off, so the
    // setIsOn(false) that follows is no change and raises no event.
    toggle.setIsOnWithoutNotify(false);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(object("Canvas/Mute/Check").activeSelf());
    toggle.setIsOn(false);
    EXPECT_EQ(heard, 1);
}

TEST_F(UiTest, SliderSetByCodeFiresOnlyWhenItsValueChanges) {
    load("ui_menu");
    auto& slider = component<eng::Slider>("Canvas/Volume");
    slider.setValue(-30.f);
    slider.setValue(-30.f);
    slider.setValue(20.f); // beyond the top: kept at 0, a change
    slider.setValue(5.f);  // also 0: no change
    EXPECT_EQ(UiCallLog::calls(), (std::vector<std::string>{"-30", "0"}));
    // -80 is the bottom of the range, so the fill shrinks to nothing even though no event is sent.
    slider.setValueWithoutNotify(-80.f);
    EXPECT_EQ(UiCallLog::calls().size(), 2u);
    EXPECT_FLOAT_EQ(component<RectTransform>("Canvas/Volume/Fill").anchorMax().x, 0.f);
}

// ---- Taps ----

TEST_F(UiTest, TapsReachOnlyTheTopmostShownInteractableControl) {
    load("ui_menu");
    struct Case {
        const char* path;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"Canvas/Play", {"first", "second"}},
        {"Canvas/Covered", {}},  // under a transparent image that catches taps
        {"Canvas/Hidden", {}},   // inactive
        {"Canvas/Disabled", {}}, // not interactable
    };
    for (const Case& c : cases) {
        // Emptied for each case, so calls made by an earlier control can't count towards the next
        // one.
        UiCallLog::calls().clear();
        tap(std::string(c.path));
        EXPECT_EQ(UiCallLog::calls(), c.calls) << c.path;
    }
}

// The scene's own bindings log "first" and "second"; listeners added from code run after them, in
// the order they were added.
TEST_F(UiTest, ClickCallsEveryBindingThenEveryListenerInOrder) {
    load("ui_menu");
    auto& button = component<eng::Button>("Canvas/Play");
    button.onClick.addListener([] { UiCallLog::calls().push_back("code 1"); });
    button.onClick.addListener([] { UiCallLog::calls().push_back("code 2"); });
    tap("Canvas/Play");
    EXPECT_EQ(UiCallLog::calls(), (std::vector<std::string>{"first", "second", "code 1", "code 2"}));
}

TEST_F(UiTest, ClickFiresOnReleaseOverTheSameButtonOnly) {
    load("ui_menu");
    Vec2 play = centreOf("Canvas/Play");
    auto& button = component<eng::Button>("Canvas/Play");
    eng::Input::pressed(play);
    frames(1);
    // The press alone marks the button as held and the pointer as over the UI, but logs nothing:
    // the click waits for the release.
    EXPECT_TRUE(button.isPressed());
    EXPECT_TRUE(ui().pointerOverUi());
    EXPECT_TRUE(UiCallLog::calls().empty());
    eng::Input::moved({5.f, 5.f}); // slid off onto empty screen
    frames(1);
    eng::Input::released({5.f, 5.f});
    frames(1);
    EXPECT_FALSE(button.isPressed());
    EXPECT_FALSE(ui().pointerOverUi());
    EXPECT_TRUE(UiCallLog::calls().empty());
}

TEST_F(UiTest, TappingAToggleFlipsItAndFiresWithTheNewState) {
    load("ui_menu");
    tap("Canvas/Mute");
    tap("Canvas/Mute");
    EXPECT_EQ(UiCallLog::calls(), (std::vector<std::string>{"true", "false"}));
}

TEST_F(UiTest, PressingAlongASliderSetsItsValue) {
    load("ui_menu");
    ScreenRect track = ui().rectOf("Canvas/Volume").value();
    // A quarter of the way along a range from -80 to 0 is -80 + 0.25 * 80 = -60, and the fill's
    // right anchor sits at the same fraction, 0.25.
    tap(Vec2{track.x + track.w * 0.25f, track.center().y});
    EXPECT_NEAR(component<eng::Slider>("Canvas/Volume").value(), -60.f, 0.01f);
    EXPECT_NEAR(component<RectTransform>("Canvas/Volume/Fill").anchorMax().x, 0.25f, 1e-4f);
}

// ---- Layout ----

TEST_F(UiTest, RectsFollowTheScreenSize) {
    load("ui_empty");
    struct Case {
        int width, height;
        ScreenRect rightEdge; // 200 x 100, pinned 20 px in from the right edge
        ScreenRect panel;     // 1920 x 1080, centred
    };
    // Canvas scale on a 1280 x 720 screen, 2/3. The right-hand box then spans 133.3 x 66.7 pixels
    // and starts at x = 1280 - 146.7 = 1133.3. At 2400 x 1080 the scale stays 1, so the extra
    // width only moves things: the panel starts at (2400 - 1920) / 2 = 240.
    const float k = 720.f / 1080.f;
    const Case cases[] = {
        {1280, 720, {1280.f - 220.f * k, 360.f - 50.f * k, 200.f * k, 100.f * k}, {0.f, 0.f, 1280.f, 720.f}},
        {2400, 1080, {2180.f, 490.f, 200.f, 100.f}, {240.f, 0.f, 1920.f, 1080.f}},
        {1920, 1080, {1700.f, 490.f, 200.f, 100.f}, {0.f, 0.f, 1920.f, 1080.f}},
    };
    RectTransform& right = element({1.f, 0.5f}, {1.f, 0.5f}, {1.f, 0.5f}, {-20.f, 0.f}, {200.f, 100.f});
    RectTransform& panel = element({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1920.f, 1080.f});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // No frame runs between the resize and the checks, so screenRect() has to reflect the new
        // size straight away.
        eng::Screen::setSize(c.width, c.height);
        expectRect(right.screenRect(), c.rightEdge);
        expectRect(panel.screenRect(), c.panel);
    }
}

TEST_F(UiTest, StretchedAnchorsFollowTheParentAndScaleShrinksAboutThePivot) {
    load("ui_empty");
    eng::Screen::setSize(1920, 1080);
    RectTransform& panel = element({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {800.f, 600.f});
    GameObject& inner = scene().createObject("Inner", &panel.gameObject());
    auto& fill = inner.addComponent<RectTransform>();
    fill.setAnchors({0.f, 0.f}, {1.f, 1.f});
    // With stretched anchors the size delta is added to the parent's size: 800 x 600 becomes 760 x
    // 560, centred in a panel whose corner is at (560, 240).
    fill.setSizeDelta({-40.f, -40.f}); // 20 px margin all round
    expectRect(fill.screenRect(), {580.f, 260.f, 760.f, 560.f});

    // Halving about the central pivot keeps the centre at (960, 540), giving 400 x 300 from (760,
    // 390). The child shrinks with it, its margin going from 20 to 10 pixels.
    panel.transform().setLocalScale({0.5f, 0.5f, 1.f});
    expectRect(panel.screenRect(), {760.f, 390.f, 400.f, 300.f});
    expectRect(fill.screenRect(), {770.f, 400.f, 380.f, 280.f});

    // Anchored position is measured from the anchor at the screen's centre: 100 - 960 = -860 and
    // 100 - 540 = -440.
    panel.setScreenPosition({100.f, 100.f});
    EXPECT_EQ(panel.anchoredPosition(), (Vec2{-860.f, -440.f}));
}

// ---- Scroll view ----

TEST_F(UiTest, DraggingScrollsTheContentAndScrollToTopResetsIt) {
    load("ui_menu");
    auto& list = component<eng::ScrollView>("Canvas/List");
    auto& content = component<RectTransform>("Canvas/List/Content");
    Vec2 centre = centreOf("Canvas/List");
    const float k = 720.f / 1080.f;

    // 200 * k pixels is 200 canvas units, made in ten steps of 20. The finger stays down so that
    // the position is read before any glide can begin. The first step only starts the drag, which
    // leaves 180 units of scrolling.
    drag(centre, centre + Vec2{0.f, 200.f * k}, 10, false);
    // The content follows the finger from where the drag began, one step after the press.
    EXPECT_NEAR(content.anchoredPosition().y, 200.f - 20.f, 0.5f);
    EXPECT_FLOAT_EQ(content.anchoredPosition().x, 0.f);
    eng::Input::released(centre + Vec2{0.f, 200.f * k});
    frames(1);
    EXPECT_TRUE(UiCallLog::calls().empty()); // the row under the finger lost its click to the drag

    list.scrollToTop();
    EXPECT_NEAR(content.anchoredPosition().y, 0.f, 0.01f);
    // Returning to the top must also stop the motion, or leftover speed would carry the content
    // away again on later frames.
    EXPECT_EQ(list.velocity(), Vec2{});
}

TEST_F(UiTest, ReleasedScrollViewGlidesOnAndSpringsBackFromTheEnd) {
    load("ui_menu");
    auto& content = component<RectTransform>("Canvas/List/Content");
    Vec2 centre = centreOf("Canvas/List");

    // Four steps of 30 pixels leave the content with speed at release, so ten more frames must
    // carry it further.
    drag(centre, centre + Vec2{0.f, 120.f}, 4); // a quick flick up
    float released = content.anchoredPosition().y;
    frames(10);
    EXPECT_GT(content.anchoredPosition().y, released);

    // Puts the content back at the top at rest, so the second drag pulls past the end from a known
    // position.
    component<eng::ScrollView>("Canvas/List").scrollToTop();
    drag(centre, centre - Vec2{0.f, 120.f}, 6); // pulled down past the top
    float stretched = content.anchoredPosition().y;
    EXPECT_LT(stretched, 0.f);
    // 120 pixels is 180 canvas units, so content that followed the finger exactly would be near
    // -180. The overscroll must resist and stay short of that.
    EXPECT_GT(stretched, -120.f * 1080.f / 720.f); // stretched less than the finger moved
    frames(60);
    EXPECT_NEAR(content.anchoredPosition().y, 0.f, 0.01f);
}

// ---- Input field ----

TEST_F(UiTest, InputFieldTakesTypedTextUpToItsLimitWhileFocused) {
    load("ui_menu");
    auto& field = component<eng::InputField>("Canvas/Name");
    // Typed before the field has focus, so the text must be dropped and not saved up for when the
    // field is tapped.
    eng::TextInput::type("lost");
    frames(1);
    EXPECT_EQ(field.text(), "");
    EXPECT_TRUE(object("Canvas/Name/Hint").activeSelf());

    tap("Canvas/Name");
    ASSERT_TRUE(field.isFocused());
    // The limit is five characters, counted as letters and not bytes: "é" takes two bytes in
    // UTF-8, yet "Alién" is kept whole.
    eng::TextInput::type("Aliénor");
    frames(1);
    EXPECT_EQ(field.text(), "Alién");
    EXPECT_FALSE(object("Canvas/Name/Hint").activeSelf());
    // Each backspace removes one whole character, first "n" and then the two-byte "é", leaving
    // "Ali" before the "x" is added.
    eng::TextInput::type("\b\bx");
    frames(1);
    EXPECT_EQ(field.text(), "Alix");

    tap(Vec2{5.f, 5.f}); // a tap elsewhere ends the edit
    EXPECT_FALSE(field.isFocused());
    // The log holds a single entry, so the binding is called with the final text when the edit
    // ends and not for each change while typing.
    EXPECT_EQ(UiCallLog::calls(), (std::vector<std::string>{"Alix"}));
}

// ---- Drag events ----

TEST_F(UiTest, DragEventsReportPressAndCurrentPositionsAndTakeTheGestureFromButtons) {
    load("ui_empty");
    RectTransform& strip = element({0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {}, {});
    strip.gameObject().addComponent<eng::Image>();
    // The drag listeners sit on the parent and the button on its child, so a gesture that starts
    // on the button has to reach the parent's handler.
    auto& events = strip.gameObject().addComponent<eng::DragEvents>();
    GameObject& level = scene().createObject("Level", &strip.gameObject());
    level.addComponent<RectTransform>().setSizeDelta({300.f, 300.f});
    level.addComponent<eng::Image>();
    int clicks = 0;
    level.addComponent<eng::Button>().onClick.addListener([&clicks] { ++clicks; });

    std::vector<std::string> heard;
    // Builds a listener that logs its label, the x where the press began and the current x. The
    // listener refers to the test's own list, which must outlive the calls; the label is a string
    // literal, so keeping its pointer is enough.
    auto note = [&heard](const char* what) {
        return [&heard, what](const eng::PointerEventData& d) {
            heard.push_back(std::string(what) + " " + std::to_string(static_cast<int>(d.pressPosition.x)) + " " +
                            std::to_string(static_cast<int>(d.position.x)));
        };
    };
    events.addBeginDragListener(note("begin"));
    events.addDragListener(note("drag"));
    events.addEndDragListener(note("end"));

    tap(Vec2{640.f, 360.f});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(heard.empty());

    drag({640.f, 360.f}, {600.f, 360.f}, 2); // 20 px a frame, past the threshold at once
    // The press alone reports nothing. The first move raises both begin and drag at 620, the
    // second drag at 600, and the release ends at 600; the press position stays 640 throughout.
    // The click count stays at one because the drag has claimed the gesture.
    EXPECT_EQ(heard, (std::vector<std::string>{"begin 640 620", "drag 640 620", "drag 640 600", "end 640 600"}));
    EXPECT_EQ(clicks, 1);
}

// ---- Overlay buttons ----

TEST_F(UiTest, OverlayButtonsAreTappedFromTheTopLeftAndShieldTheCanvas) {
    load("ui_empty");
    RectTransform& under = element({0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {}, {600.f, 300.f});
    under.gameObject().addComponent<eng::Image>();
    int canvasClicks = 0;
    under.gameObject().addComponent<eng::Button>().onClick.addListener([&canvasClicks] { ++canvasClicks; });
    auto& overlay = scene().createObject("Overlay").addComponent<OverlayButtons>();
    // Lets the new overlay run a frame before it is tapped, so its button has been declared.
    frames(1);

    // The overlay measures y down from the top, while input measures it up from the bottom, so 720
    // - 50 is 50 pixels below the top edge and inside the 100-high button.
    tap(Vec2{150.f, 720.f - 50.f}); // inside the overlay button at the top-left corner
    frames(1);
    EXPECT_EQ(overlay.taps, 1);
    EXPECT_EQ(canvasClicks, 0);
    // The canvas button covers 600 x 300 units, or 400 x 200 pixels from the top-left corner, so a
    // point 150 pixels down misses the overlay but still hits it.
    tap(Vec2{150.f, 720.f - 150.f}); // below the overlay button, still on the canvas button
    EXPECT_EQ(overlay.taps, 1);
    EXPECT_EQ(canvasClicks, 1);
}

// ---- Drawing ----

TEST_F(UiTest, FillsAndScrollViewportsLimitWhatIsDrawn) {
    load("ui_empty");
    eng::Screen::setSize(200, 100);
    RectTransform& bar = element({0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {}, {});
    auto& image = bar.gameObject().addComponent<eng::Image>();
    image.color = {1.f, 0.f, 0.f, 1.f};
    image.imageType = eng::ImageType::Filled;
    image.fillAmount = 0.5f;
    // Half of a 200 x 100 bar filled horizontally is its left 100 pixels. Origin 1 starts from the
    // right instead, and a vertical fill with origin 0 takes the bottom 50 rows.
    expectRect(image.filledRect(bar.screenRect()), {0.f, 0.f, 100.f, 100.f});
    image.fillOrigin = 1;
    expectRect(image.filledRect(bar.screenRect()), {100.f, 0.f, 100.f, 100.f});
    image.fillMethod = eng::FillMethod::Vertical;
    image.fillOrigin = 0;
    expectRect(image.filledRect(bar.screenRect()), {0.f, 0.f, 200.f, 50.f});
    // Back to a horizontal fill from the left for the drawing check below. A vertical one would
    // paint the bottom half red and spoil the probe at (150, 10).
    image.fillMethod = eng::FillMethod::Horizontal;

    // A scroll view over the right half whose content reaches far beyond it.
    GameObject& view = scene().createObject("View", &bar.gameObject());
    auto& viewRect = view.addComponent<RectTransform>();
    // On this screen the viewport covers x from 100 to 200 and y from 25 to 75.
    viewRect.setAnchors({0.5f, 0.25f}, {1.f, 0.75f});
    viewRect.setSizeDelta({});
    GameObject& content = scene().createObject("Content", &view);
    auto& contentRect = content.addComponent<RectTransform>();
    contentRect.setAnchors({0.f, 0.f}, {1.f, 1.f});
    contentRect.setSizeDelta({0.f, 1000.f});
    content.addComponent<eng::Image>().color = {0.f, 0.f, 1.f, 1.f};
    view.addComponent<eng::ScrollView>().content = &contentRect;

    eng::SoftwareTarget target(200, 100);
    eng::RenderContext ctx(target.renderer(), eng::AssetLocator(PLINKORA_TESTS_DIR, PLINKORA_TESTS_DIR));
    ctx.clear(Color::black());
    // Draws the UI straight into the software target, so the pixels can be read back without
    // running an engine frame.
    ui().drawOverlay(ctx);
    struct Probe {
        int x, y;
        Color want;
    };
    // The three probes at x = 150 differ only in height, so blue at y = 50 with black at 90 and 10
    // shows that the tall content is cut to the viewport.
    const Probe probes[] = {
        {50, 50, {1, 0, 0, 1}},  // the filled half
        {150, 90, {0, 0, 0, 1}}, // unfilled, above the viewport
        {150, 10, {0, 0, 0, 1}}, // unfilled, below the viewport
        {150, 50, {0, 0, 1, 1}}, // the content, inside the viewport
    };
    for (const Probe& p : probes) {
        Color got = target.pixel(p.x, p.y);
        EXPECT_NEAR(got.r, p.want.r, 0.05f) << p.x << "," << p.y;
        EXPECT_NEAR(got.g, p.want.g, 0.05f) << p.x << "," << p.y;
        EXPECT_NEAR(got.b, p.want.b, 0.05f) << p.x << "," << p.y;
    }
}

} // namespace
