#include "engine/core/AssetLocator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/device/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/FontCache.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Plane.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/render/Screenshot.hpp"
#include "engine/render/SoftwareTarget.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextLabel.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/render/WorldRenderer.hpp"
#include "engine/reflect/ComponentRegistry.hpp"
#include "engine/scene_io/PrefabLibrary.hpp"
#include "engine/scene_io/SceneLoader.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using eng::Camera;
using eng::Color;
using eng::ScreenRect;
using eng::SpriteRenderer;
using eng::Vec2;
using eng::Vec3;

namespace {

// Any two of these colours differ by a full 1 in at least one channel, so near() cannot take one
// for another.
constexpr Color kBackground = Color::black();
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 1, 0, 1};

// Compares red, green and blue but not alpha. The slack of 0.05 is about 12 levels of 255 and
// absorbs rounding in drawing.
bool near(Color a, Color b) {
    const float tolerance = 0.05f;
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
}

std::string describe(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// A throwaway assets folder with plain test art: a white square, a square of four coloured
// quarters, 2:1 pictures split red | blue and red over blue, and a white PNG.
class TestArt {
public:
    // The process id keeps test processes that run at the same time out of each other's folders.
    TestArt() : root_(fs::temp_directory_path() / ("plinkora-render-" + std::to_string(getpid()))) {
        fs::create_directories(root_ / "sprites");
        write("block.svg", R"(<rect width="64" height="64" fill="#ffffff"/>)", 64, 64);
        write("quarters.svg",
              R"(<rect width="32" height="32" fill="#ff0000"/><rect x="32" width="32" height="32" fill="#0000ff"/>)"
              R"(<rect y="32" width="32" height="32" fill="#00ff00"/><rect x="32" y="32" width="32" height="32" fill="#ffff00"/>)",
              64, 64);
        write("wide.svg", R"(<rect width="64" height="64" fill="#ff0000"/><rect x="64" width="64" height="64" fill="#0000ff"/>)",
              128, 64);
        write("bands.svg", R"(<rect width="128" height="32" fill="#ff0000"/><rect y="32" width="128" height="32" fill="#0000ff"/>)",
              128, 64);
        // The one picture that is not an SVG, so that tests can cover both ways of loading art.
        SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 48, 48, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
        IMG_SavePNG(white, (root_ / "sprites" / "tile.png").c_str());
        SDL_FreeSurface(white);
    }
    ~TestArt() {
        // The overload with an error code does not throw, which matters inside a destructor.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TestArt(const TestArt&) = delete;
    TestArt& operator=(const TestArt&) = delete;

    eng::AssetLocator locator() const { return {root_.string(), root_.string()}; }
    fs::path root() const { return root_; }

private:
    void write(const std::string& name, const std::string& body, int w, int h) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before anyone reads it.
        std::ofstream(root_ / "sprites" / name) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w
                                                << "\" height=\"" << h << "\" viewBox=\"0 0 " << w << ' ' << h
                                                << "\">" << body << "</svg>\n";
    }

    fs::path root_;
};

// A 200 × 100 headless frame whose camera (half-height 5) puts 10 pixels in a world unit
// and the world origin at pixel (100, 50).
class World : public ::testing::Test {
protected:
    static constexpr int kWidth = 200, kHeight = 100;

    World() : assets(art.locator()), target(kWidth, kHeight), ctx(target.renderer(), assets) {
        // Must match the target's size, since the camera maps to the screen's pixels and at()
        // reads the target's.
        eng::Screen::setSize(kWidth, kHeight);
        eng::Log::setQuiet(true);
        eng::GameObject& eye = scene.createObject("Main Camera");
        eye.setTag("MainCamera");
        // The camera looks along +z from -10, so among drawables a smaller z is nearer.
        eye.transform().setPosition({0, 0, -10});
        camera = &eye.addComponent<Camera>();
        camera->backgroundColor = kBackground;
    }

    // The name serves both as the object's name and as the art file's name without its extension.
    // The size is in world units, so the default covers 20 by 20 pixels.
    SpriteRenderer& sprite(const std::string& name, Vec3 position, Vec2 size = {2, 2}, Color color = Color::white()) {
        eng::GameObject& o = scene.createObject(name);
        o.transform().setPosition(position);
        auto& s = o.addComponent<SpriteRenderer>();
        s.sprite = {name};
        s.size = size;
        s.color = color;
        return s;
    }

    void render() { renderer.render(scene, ctx); }
    // The colour at a world point.
    Color at(Vec2 world) const {
        // World (3, 1) becomes pixel (130, 60), counted from the bottom-left. The cast drops
        // fractions, so points should stay clear of a shape's edge.
        Vec3 p = camera->worldToScreenPoint({world, 0});
        return target.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    // The order of these members matters: the art must be on disk before the locator is made, and
    // the target must exist before the context that draws through its renderer. They are destroyed
    // in reverse.
    TestArt art;
    eng::AssetLocator assets;
    eng::Scene scene{"render", 0};
    // Owned by the scene through its object; here it is only borrowed.
    Camera* camera = nullptr;
    eng::SoftwareTarget target;
    eng::RenderContext ctx;
    eng::WorldRenderer renderer;
};

// ---- camera ----

struct ViewCase {
    // The shapes used with this are 16:9 or wider, so the play area rule adds no height and the
    // size alone decides it.
    int width, height;
    float orthographicSize;
    Vec3 position;
};

TEST(CameraTest, ScreenAndWorldPointsMapBothWaysAndTheShownHeightIsTwiceTheSize) {
    const ViewCase cases[] = {
        {1280, 720, 5.f, {0, 0, -10}},
        {2400, 1080, 5.f, {0, 0, -10}},
        {1280, 720, 3.5f, {4, -2, -10}},
        {2400, 1080, 8.f, {-7.5f, 3, 0}},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " size " +
                     std::to_string(c.orthographicSize));
        eng::Screen::setSize(c.width, c.height);
        eng::Scene scene("camera", 0);
        eng::GameObject& eye = scene.createObject("Camera");
        eye.transform().setPosition(c.position);
        auto& camera = eye.addComponent<Camera>();
        camera.orthographicSize = c.orthographicSize;

        Vec3 low = camera.screenToWorldPoint({0, 0, 0});
        Vec3 high = camera.screenToWorldPoint({static_cast<float>(c.width), static_cast<float>(c.height), 0});
        EXPECT_NEAR(high.y - low.y, 2 * c.orthographicSize, 1e-3);
        EXPECT_NEAR(high.x - low.x, 2 * c.orthographicSize * c.width / c.height, 1e-3);
        EXPECT_NEAR(camera.viewHeight(), high.y - low.y, 1e-3);
        EXPECT_NEAR(camera.viewWidth(), high.x - low.x, 1e-3);

        // The z of a screen point is the distance in front of the camera, so 10 from a camera at
        // -10 lands on z = 0.
        Vec3 middle = camera.screenToWorldPoint({c.width / 2.f, c.height / 2.f, 10});
        EXPECT_NEAR(middle.x, c.position.x, 1e-4);
        EXPECT_NEAR(middle.y, c.position.y, 1e-4);
        EXPECT_NEAR(middle.z, c.position.z + 10, 1e-4);

        // Some of these points are outside the view, and with the camera at z = 0 the last one is
        // behind it. The mapping has to turn back exactly there too.
        for (Vec3 world : {Vec3{0, 0, 0}, Vec3{1.25f, -3.5f, 2}, Vec3{-9, 4.75f, -1}}) {
            Vec3 screen = camera.worldToScreenPoint(world);
            Vec3 back = camera.screenToWorldPoint(screen);
            EXPECT_NEAR(back.x, world.x, 1e-3);
            EXPECT_NEAR(back.y, world.y, 1e-3);
            EXPECT_NEAR(back.z, world.z, 1e-3);
        }
        // Up the screen is up the world.
        EXPECT_GT(camera.worldToScreenPoint({c.position.x, c.position.y + 1, 0}).y, c.height / 2.f);

        eng::Ray ray = camera.screenPointToRay({10, 20});
        Vec3 origin = camera.screenToWorldPoint({10, 20, 0});
        EXPECT_NEAR(ray.origin.x, origin.x, 1e-4);
        EXPECT_NEAR(ray.origin.y, origin.y, 1e-4);
        EXPECT_EQ(ray.direction, (Vec3{0, 0, 1}));
    }
}

// At 1024 by 768 the width is held at 17.778, so the height grows to 17.778 * 768 / 1024 = 13.333.
// At 2400 by 1080 the height stays 10 and the width becomes 10 * 2400 / 1080 = 22.222. An aspect
// of 0 turns the rule off.
TEST(CameraTest, TheWholePlayAreaShowsOnEveryLandscapeShape) {
    // 16:9 at size 5 is 17.78 x 10 units: narrower screens show more height, wider ones
    // more width; with the play area off the height stays 10.
    struct Case {
        int width, height;
        float playAreaAspect, shownWidth, shownHeight;
    };
    const Case cases[] = {
        {1280, 720, Camera::kDesignAspect, 17.778f, 10.f},  {1024, 768, Camera::kDesignAspect, 17.778f, 13.333f},
        {1280, 1024, Camera::kDesignAspect, 17.778f, 14.222f}, {2400, 1080, Camera::kDesignAspect, 22.222f, 10.f},
        {1024, 768, 0.f, 13.333f, 10.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        eng::Screen::setSize(c.width, c.height);
        eng::Scene scene("camera", 0);
        auto& camera = scene.createObject("Camera").addComponent<Camera>();
        camera.playAreaAspect = c.playAreaAspect;
        EXPECT_NEAR(camera.viewWidth(), c.shownWidth, 1e-3);
        EXPECT_NEAR(camera.viewHeight(), c.shownHeight, 1e-3);
        // The camera is at the origin, so the lower left corner is half the shown size away on
        // each axis.
        Vec3 corner = camera.screenToWorldPoint({0, 0, 0});
        EXPECT_NEAR(corner.x, -c.shownWidth / 2, 1e-3);
        EXPECT_NEAR(corner.y, -c.shownHeight / 2, 1e-3);
    }
}

// The camera named Other is created first and is untagged, so it would win if scene order alone
// decided.
struct MainCameraCase {
    const char* what;
    bool taggedActive, taggedEnabled, otherEnabled;
    const char* expected; // the chosen camera's object, "" for none
};

TEST(CameraTest, RaysLookTheWayTheCameraFaces) {
    struct Case {
        const char* what;
        Vec3 euler;
        Vec3 direction;
    } cases[] = {
        {"unturned, into the scene", {0, 0, 0}, {0, 0, 1}},
        {"a turn about z keeps it", {0, 0, 30}, {0, 0, 1}},
        {"a quarter about x looks down", {90, 0, 0}, {0, -1, 0}},
        {"a quarter about y looks right", {0, 90, 0}, {1, 0, 0}},
    };
    eng::Screen::setSize(1280, 720);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Scene scene("camera", 0);
        eng::GameObject& eye = scene.createObject("Camera");
        eye.transform().setLocalEulerAngles(c.euler);
        eng::Ray ray = eye.addComponent<Camera>().screenPointToRay({640, 360});
        EXPECT_NEAR(ray.direction.x, c.direction.x, 1e-5f);
        EXPECT_NEAR(ray.direction.y, c.direction.y, 1e-5f);
        EXPECT_NEAR(ray.direction.z, c.direction.z, 1e-5f);
    }
}

// The normal (0, 0, -2) is brought to length 1, and distance is minus the dot product of the
// normal and the given point: -(-1 * 3) = 3. From z = -10 straight ahead the plane is 13 away. The
// slanted ray gains 0.8 in z per unit, so it needs 3 / 0.8 = 3.75.
TEST(PlaneTest, ARayMeetsThePlaneOnlyAheadOfItsOrigin) {
    const eng::Plane plane = eng::Plane::through({0, 0, -2}, {0, 0, 3}); // z = 3, normal normalised
    EXPECT_NEAR(plane.normal.z, -1.f, 1e-6f);
    EXPECT_NEAR(plane.distance, 3.f, 1e-6f);
    struct Case {
        const char* what;
        eng::Ray ray;
        float along; // NAN: no hit
    } cases[] = {
        {"from the camera, into the scene", {{1, 2, -10}, {0, 0, 1}}, 13.f},
        {"the plane behind the origin", {{1, 2, 5}, {0, 0, 1}}, NAN},
        {"a ray along the plane", {{1, 2, -10}, {1, 0, 0}}, NAN},
        {"a slanted ray", {{0, 0, 0}, {0, 0.6f, 0.8f}}, 3.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<float> along = plane.raycast(c.ray);
        // NAN is not equal even to itself, so the "no hit" mark has to be tested with isnan.
        ASSERT_EQ(along.has_value(), !std::isnan(c.along));
        if (along) {
            EXPECT_NEAR(*along, c.along, 1e-4f);
            EXPECT_NEAR(c.ray.point(*along).z, 3.f, 1e-4f);
        }
    }
}

TEST(CameraTest, MainIsTheFirstLiveTaggedCameraElseTheFirstLiveOne) {
    const MainCameraCase cases[] = {
        {"tagged beats an earlier untagged camera", true, true, true, "Tagged"},
        {"an inactive tagged camera is passed over", false, true, true, "Other"},
        {"a disabled tagged camera is passed over", true, false, true, "Other"},
        {"no live camera at all", true, false, false, ""},
    };
    for (const MainCameraCase& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Scene scene("cameras", 0);
        scene.createObject("Other").addComponent<Camera>().setEnabled(c.otherEnabled);
        eng::GameObject& tagged = scene.createObject("Tagged");
        tagged.setTag("MainCamera");
        tagged.addComponent<Camera>().setEnabled(c.taggedEnabled);
        tagged.setActive(c.taggedActive);
        Camera* chosen = Camera::mainOf(scene);
        // mainOf gives a null pointer when no camera is live, which is turned into the empty name
        // here.
        EXPECT_EQ(chosen ? chosen->gameObject().name() : std::string(), c.expected);
    }
}

// ---- sprites ----

TEST_F(World, SpriteColoursItsScreenBoxAndNothingElse) {
    for (const char* name : {"block", "tile"}) {
        SCOPED_TRACE(name);
        SpriteRenderer& s = sprite(name, {3, 1, 0}, {2, 2}, kRed);
        render();
        // A 2 by 2 sprite centred at (3, 1) starts at world (2, 0), which is pixel (120, 50). The
        // box counts y upwards, from its lower edge.
        ScreenRect box = s.screenRect(*camera);
        EXPECT_NEAR(box.x, 120, 0.01);
        EXPECT_NEAR(box.y, 50, 0.01);
        EXPECT_NEAR(box.w, 20, 0.01);
        EXPECT_NEAR(box.h, 20, 0.01);
        for (Vec2 inside : {Vec2{3, 1}, Vec2{2.2f, 0.2f}, Vec2{3.8f, 1.8f}})
            EXPECT_TRUE(near(at(inside), kRed)) << inside.x << "," << inside.y << " " << describe(at(inside));
        for (Vec2 outside : {Vec2{0, 0}, Vec2{4.5f, 1}, Vec2{3, 2.5f}, Vec2{1.5f, -0.5f}})
            EXPECT_TRUE(near(at(outside), kBackground)) << outside.x << "," << outside.y;
        // Without this the first sprite would still be drawn in the second round and could hide a
        // failure of the PNG. The reference s must not be used after destroyMarked.
        scene.destroy(s.gameObject());
        scene.destroyMarked();
    }
}

TEST_F(World, SpriteSizeFollowsTheObjectScaleAndItsAngleTurnsCounterClockwise) {
    SpriteRenderer& bar = sprite("block", {0, 0, 0}, {4, 0.4f});
    bar.transform().setLocalScale({1.5f, 1.5f, 1});
    // Width is 4 * 1.5 * 10 = 60 pixels and height 0.4 * 1.5 * 10 = 6. Both are read before the
    // bar is turned.
    EXPECT_NEAR(bar.screenRect(*camera).w, 60, 0.01);
    EXPECT_NEAR(bar.screenRect(*camera).h, 6, 0.01);
    bar.transform().setRotationZ(45);
    render();
    // Turned a quarter counter-clockwise the bar runs from lower left to upper right.
    EXPECT_TRUE(near(at({1.5f, 1.5f}), Color::white()));
    EXPECT_TRUE(near(at({-1.5f, -1.5f}), Color::white()));
    EXPECT_TRUE(near(at({-1.5f, 1.5f}), kBackground));
    EXPECT_TRUE(near(at({1.5f, -1.5f}), kBackground));
}

// The four quarters have different colours, so the one seen in the upper left is enough to tell
// these mirrorings apart.
struct MirrorCase {
    const char* what;
    bool flipX, flipY;
    Vec3 scale;
    Color upperLeft;
};

TEST_F(World, FlipsAndNegativeScalesMirrorTheSprite) {
    // The art: red upper left, blue upper right, green lower left, yellow lower right.
    const MirrorCase cases[] = {
        {"as drawn", false, false, {1, 1, 1}, kRed},
        {"flipX", true, false, {1, 1, 1}, kBlue},
        {"flipY", false, true, {1, 1, 1}, kGreen},
        {"both flips", true, true, {1, 1, 1}, kYellow},
        {"negative x scale", false, false, {-1, 1, 1}, kBlue},
        {"flipX undone by a negative x scale", true, false, {-1, 1, 1}, kRed},
    };
    // Each quarter is 2 units wide, so the point (-1, 1) is the middle of the upper left one.
    SpriteRenderer& s = sprite("quarters", {0, 0, 0}, {4, 4});
    for (const MirrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        s.flipX = c.flipX;
        s.flipY = c.flipY;
        s.transform().setLocalScale(c.scale);
        render();
        EXPECT_TRUE(near(at({-1, 1}), c.upperLeft)) << describe(at({-1, 1}));
    }
}

// Had the art kept its 2:1 shape inside the 4 by 4 box, it would end at y = 1 and -1 and the
// points at 1.8 would show the background.
TEST_F(World, StretchedArtFillsItsWholeBox) {
    // 2:1 art drawn into a square, then into a box four times as wide as tall.
    SpriteRenderer& s = sprite("wide", {0, 0, 0}, {4, 4});
    render();
    for (Vec2 p : {Vec2{-1, 1.8f}, Vec2{-1, -1.8f}, Vec2{-1.8f, 0}}) EXPECT_TRUE(near(at(p), kRed)) << p.x << "," << p.y;
    for (Vec2 p : {Vec2{1, 1.8f}, Vec2{1, -1.8f}, Vec2{1.8f, 0}}) EXPECT_TRUE(near(at(p), kBlue)) << p.x << "," << p.y;
    s.size = {8, 2};
    render();
    EXPECT_TRUE(near(at({-3.8f, 0.8f}), kRed));
    EXPECT_TRUE(near(at({3.8f, -0.8f}), kBlue));
    EXPECT_TRUE(near(at({0, 1.5f}), kBackground));
}

TEST_F(World, StretchedArtIsRenderedLargeEnoughNotToBlur) {
    // 2:1 art in a square: rendered to fit the width it would be enlarged twice over in
    // height and its red-over-blue edge would smear across rows.
    sprite("bands", {0, 0, 0}, {4, 4});
    render();
    // The box covers rows 30 to 69 and the colours meet at 50, so rows 50 and 49 are the two next
    // to the edge. A smeared edge would give mixed colours in both.
    EXPECT_TRUE(near(target.pixel(100, 50), kRed)) << describe(target.pixel(100, 50));
    EXPECT_TRUE(near(target.pixel(100, 49), kBlue)) << describe(target.pixel(100, 49));
}

TEST_F(World, PartOfASpriteCoversTheSameShareOfItsBox) {
    struct Share {
        const char* what;
        float u0, v0, u1, v1;
        Vec2 covered, uncovered;
    };
    const Share cases[] = {
        {"lower half", 0, 0, 1, 0.5f, {100, 30}, {100, 70}},
        {"left quarter", 0, 0, 0.25f, 1, {60, 50}, {100, 50}},
        {"upper right", 0.5f, 0.5f, 1, 1, {140, 70}, {60, 30}},
    };
    for (const Share& c : cases) {
        SCOPED_TRACE(c.what);
        ctx.clear(kBackground);
        // The box spans x 50 to 150 and y 20 to 80. The shares count from its lower left corner,
        // so v from 0 to 0.5 covers rows 20 to 50.
        ctx.drawSpritePart("block", {50, 20, 100, 60}, c.u0, c.v0, c.u1, c.v1, kGreen);
        EXPECT_TRUE(near(target.pixel(static_cast<int>(c.covered.x), static_cast<int>(c.covered.y)), kGreen));
        EXPECT_TRUE(near(target.pixel(static_cast<int>(c.uncovered.x), static_cast<int>(c.uncovered.y)), kBackground));
    }
}

TEST_F(World, MissingSpriteDrawsNothingAndIsReportedOnce) {
    eng::Log::clear();
    sprite("no_such_sprite", {0, 0, 0}, {4, 4}, kRed);
    render();
    render();
    EXPECT_TRUE(near(at({0, 0}), kBackground));
    const auto lines = eng::Log::lines();
    long reports = std::count_if(lines.begin(), lines.end(),
                                 [](const std::string& l) { return l.find("no_such_sprite") != std::string::npos; });
    EXPECT_EQ(reports, 1);
}

// ---- drawing order ----

struct OrderCase {
    const char* what;
    int firstOrder;
    float firstZ;
    int secondOrder;
    float secondZ;
    Color expected; // the first is red, the second (later in the scene) blue
};

// Each rule decides only when the ones before it are equal. The second case gives the red sprite a
// higher order but a greater depth, which shows that order is looked at first.
TEST_F(World, HigherSortingOrderThenNearerDepthThenSceneOrderIsOnTop) {
    const OrderCase cases[] = {
        {"higher order wins though earlier in the scene", 2, 0, 1, 0, kRed},
        {"higher order wins though farther", 1, 5, 0, -5, kRed},
        {"same order: the nearer (smaller z) wins", 0, -1, 0, 1, kRed},
        {"same order and depth: the later one wins", 0, 0, 0, 0, kBlue},
    };
    // Both sprites cover the same box, so the centre pixel shows whichever was drawn last.
    SpriteRenderer& first = sprite("block", {0, 0, 0}, {4, 4}, kRed);
    SpriteRenderer& second = sprite("block", {0, 0, 0}, {4, 4}, kBlue);
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        first.sortingOrder = c.firstOrder;
        first.transform().setPosition({0, 0, c.firstZ});
        second.sortingOrder = c.secondOrder;
        second.transform().setPosition({0, 0, c.secondZ});
        render();
        EXPECT_TRUE(near(at({0, 0}), c.expected)) << describe(at({0, 0}));
    }
}

TEST_F(World, DisabledAndInactiveDrawablesAreLeftOut) {
    SpriteRenderer& disabled = sprite("block", {-3, 0, 0}, {2, 2}, kRed);
    SpriteRenderer& inactive = sprite("block", {3, 0, 0}, {2, 2}, kRed);
    SpriteRenderer& shown = sprite("block", {0, 0, 0}, {2, 2}, kBlue);
    disabled.setEnabled(false);
    inactive.gameObject().setActive(false);
    render();
    EXPECT_TRUE(near(at({-3, 0}), kBackground));
    EXPECT_TRUE(near(at({3, 0}), kBackground));
    EXPECT_TRUE(near(at({0, 0}), kBlue));
    // They are missing from the order itself, not merely drawn without effect.
    EXPECT_EQ(renderer.drawOrder(scene), std::vector<eng::WorldDrawable*>{&shown});
}

TEST_F(World, AHalfClearLineLetsWhatIsUnderItShowThrough) {
    sprite("block", {0, 0, 0}, {6, 6}, kBlue);
    eng::GameObject& o = scene.createObject("Line");
    auto& line = o.addComponent<eng::LineRenderer>();
    // The line runs from -4 to 4, so the pixel read at x = 0 is its midpoint, where the red is
    // halfway between 1 and 0.9.
    line.positions = {{-4, 0, 0}, {4, 0, 0}};
    line.startWidth = line.endWidth = 1.f;
    // Colours that change along the line take the renderer's shaded path.
    line.startColor = Color{1.f, 0.f, 0.f, 0.5f};
    line.endColor = Color{0.9f, 0.f, 0.f, 0.5f};
    line.sortingOrder = 1;
    render();
    const Color over = at({0, 0});
    // Red is 0.95 * 0.5 = 0.475, and half of the full blue beneath remains, 0.5.
    EXPECT_NEAR(over.r, 0.475f, 0.05f) << describe(over);
    EXPECT_NEAR(over.b, 0.5f, 0.05f) << "the blue below shows through: " << describe(over);
}

TEST_F(World, NothingIsRasterisedBeforeItIsDrawn) {
    // SDL_ttf counts its initialisations and other code may already hold one, so the test compares
    // with this starting value and not with zero.
    int fontLibraryUsers = TTF_WasInit();
    sprite("block", {0, 0, 0});
    auto& label = scene.createObject("Label").addComponent<eng::TextLabel>();
    label.text = "later";
    // A disabled label must not bring up the font library; enabling it further down adds exactly
    // one user.
    label.setEnabled(false);
    EXPECT_EQ(ctx.textures().size(), 0u);
    render();
    EXPECT_EQ(ctx.textures().size(), 1u);
    EXPECT_EQ(TTF_WasInit(), fontLibraryUsers);
    label.setEnabled(true);
    render();
    EXPECT_EQ(TTF_WasInit(), fontLibraryUsers + 1);
}

// ---- texts ----

TEST_F(World, TextLabelIsPlacedByItsAlignmentAndDrawnInItsColour) {
    // The label stands at the origin, pixel (100, 50). Left alignment puts its left edge there,
    // right alignment its right edge, and centring its middle.
    struct AlignCase {
        eng::TextAlignment alignment;
        float left, right; // expected edges in pixels, or NAN when only the centre is known
    };
    const AlignCase cases[] = {{eng::TextAlignment::Left, 100, NAN},
                                {eng::TextAlignment::Center, NAN, NAN},
                                {eng::TextAlignment::Right, NAN, 100}};
    auto& label = scene.createObject("Label").addComponent<eng::TextLabel>();
    label.text = "Goo";
    label.fontSize = 2;
    label.color = kYellow;
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        label.alignment = c.alignment;
        render();
        ScreenRect r = label.screenRect(*camera);
        if (!std::isnan(c.left)) {
            EXPECT_NEAR(r.x, c.left, 1);
        } else if (!std::isnan(c.right)) {
            EXPECT_NEAR(r.x + r.w, c.right, 1);
        } else {
            EXPECT_NEAR(r.center().x, 100, 1);
        }
        EXPECT_NEAR(r.center().y, 50, 1);
        EXPECT_NEAR(r.h, 20, 3); // a line of 2 world units
        EXPECT_GT(r.w, 20);
        // Where the strokes fall depends on the font and their rims are blended, so the test
        // counts pixels of the full colour instead of naming some.
        int inColour = 0;
        for (int y = static_cast<int>(r.y); y < r.y + r.h; ++y)
            for (int x = static_cast<int>(r.x); x < r.x + r.w; ++x) inColour += near(target.pixel(x, y), kYellow);
        EXPECT_GT(inColour, 20);
    }
}

TEST_F(World, AnOutlinedTextIsMadeOnceWithItsOutlineAroundTheFillAndFadesAsOnePicture) {
    const ScreenRect box{0, 0, kWidth, kHeight};
    // Counts over the whole frame, so no knowledge of where the letters land is needed.
    auto count = [this](Color wanted) {
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) n += near(target.pixel(x, y), wanted);
        return n;
    };
    ctx.clear(kBackground);
    Vec2 drawn = ctx.drawOutlinedText("Goo", "DejaVuSans", 40, kYellow, kBlue, 3.f, box);
    EXPECT_EQ(drawn, ctx.measureText("Goo", "DejaVuSans", 40)) << "the outline does not change the text's size";
    // The bytes held for texts show whether a new picture was made: they grow when one is added
    // and stay equal when one is reused.
    const std::size_t made = ctx.fonts().textBytes();
    EXPECT_GT(count(kYellow), 50);
    EXPECT_GT(count(kBlue), 50);

    ctx.clear(kBackground);
    // Only the alpha of the fill changes. Fill and outline fade together, so no pixel keeps its
    // full yellow or blue.
    ctx.drawOutlinedText("Goo", "DejaVuSans", 40, {1, 1, 0, 0.5f}, kBlue, 3.f, box);
    EXPECT_EQ(ctx.fonts().textBytes(), made) << "the same picture again";
    EXPECT_EQ(count(kYellow), 0);
    EXPECT_EQ(count(kBlue), 0);
    // Half yellow over black gives (0.5, 0.5, 0). If the outline were faded and drawn beneath the
    // fill as a separate layer, some blue would show through here.
    EXPECT_GT(count({0.5f, 0.5f, 0, 1}), 20) << "the fill at half strength";

    // The frame is not cleared first, because only the byte count is looked at after this.
    ctx.drawOutlinedText("Goo", "DejaVuSans", 40, kGreen, kBlue, 3.f, box);
    EXPECT_GT(ctx.fonts().textBytes(), made) << "another fill colour is another picture";
}

// ---- the texture cache ----

TEST_F(World, TextureIsReusedForTheSameRoundedSize) {
    eng::TextureCache& cache = ctx.textures();
    SDL_Texture* first = cache.get("block", 100, 100);
    ASSERT_NE(first, nullptr);
    // Both sizes round to 100, so no second picture is made and the same pointer comes back.
    EXPECT_EQ(cache.get("block", 100.6f, 99.7f), first);
    EXPECT_EQ(cache.rasterisations(), 1);
    EXPECT_NE(cache.get("block", 200, 100), first);
    EXPECT_EQ(cache.rasterisations(), 2);
}

TEST(TextureCacheTest, RoundedSizesStayWithinTwoPercentAndNeverShrinkAsTheSizeGrows) {
    int previous = 0;
    // Steps of 1.3 percent are finer than the allowed 2 percent, so the walk meets sizes on both
    // sides of a change in the rounding.
    for (float px = 0.5f; px < 4000.f; px *= 1.013f) {
        int rounded = eng::TextureCache::roundedSize(px);
        // Up to 25 pixels the limit is half a pixel, since 0.02 * 25 = 0.5; above that it is 2
        // percent.
        EXPECT_LE(std::fabs(rounded - px), std::max(0.5f, 0.02f * px)) << px;
        EXPECT_GE(rounded, previous) << px;
        previous = rounded;
    }
    EXPECT_EQ(eng::TextureCache::roundedSize(0), 0);
}

TEST_F(World, TexturesBeyondTheMemoryCapAreDroppedLeastRecentlyUsedFirst) {
    eng::TextureCache& cache = ctx.textures();
    // Room for exactly two pictures of 20 by 20 at 4 bytes a pixel, 3200 bytes in all.
    cache.setCapacity(2 * 20 * 20 * 4);
    cache.get("block", 20, 20);
    cache.get("quarters", 20, 20);
    cache.get("block", 20, 20); // now the most recent
    cache.get("tile", 20, 20);  // pushes the quarters out
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_LE(cache.bytes(), 2u * 20 * 20 * 4);
    int made = cache.rasterisations();
    // The block is asked for before the quarters, because bringing the quarters back pushes
    // another picture out.
    cache.get("block", 20, 20);
    EXPECT_EQ(cache.rasterisations(), made);
    cache.get("quarters", 20, 20);
    EXPECT_EQ(cache.rasterisations(), made + 1);
}

// ---- pictures and registration ----

TEST_F(World, ScreenshotSavesWhatWasDrawn) {
    sprite("block", {-5, 2, 0}, {4, 4}, kRed); // pixels 30..70 across, 50..90 up
    render();
    std::string file = (art.root() / "shot.png").string();
    ASSERT_TRUE(eng::Screenshot::save(target.renderer(), file));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    // With a known format of 32 bits a pixel, the lookup below can read each pixel as one Uint32.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(argb->w, kWidth);
    ASSERT_EQ(argb->h, kHeight);
    auto saved = [&](int x, int y) { // bottom-left origin, as the target counts
        // The picture's first row is its top one, so y = 80 is row 19. The pitch is in bytes, and
        // dividing by 4 turns it into pixels.
        Uint32 v = static_cast<Uint32*>(argb->pixels)[(kHeight - 1 - y) * argb->pitch / 4 + x];
        Uint8 r, g, b, a;
        SDL_GetRGBA(v, argb->format, &r, &g, &b, &a);
        return Color::rgb255(r, g, b, a);
    };
    EXPECT_TRUE(near(saved(50, 80), kRed));
    // Turned upside down, the red square would cover rows 10 to 50 and this pixel would be red.
    EXPECT_TRUE(near(saved(50, 20), kBackground)); // not upside down
    EXPECT_TRUE(near(saved(150, 80), kBackground));
    SDL_FreeSurface(argb);
}

// A scene file sets everything the drawing components draw: the camera's size and colour,
// a sprite's art, box, tint, flip and order, and a label's text, size, colour, alignment and
// order. Each field of the file changes the picture; one the file could not set would leave
// its default, which draws otherwise.
TEST(RenderComponentsTest, ASceneFileIsDrawnAsItsDrawingFieldsSay) {
    eng::registerRenderComponents();
    eng::registerRenderComponents(); // a second registration changes nothing
    TestArt art;
    fs::create_directories(art.root() / "scenes");
    std::ofstream(art.root() / "scenes" / "Drawn.json") << R"({"objects": [
        {"name": "Eye", "tag": "MainCamera", "position": [0, 0, -10], "components": [
            {"type": "Camera", "orthographicSize": 2.5, "playAreaAspect": 0, "backgroundColor": "#00ff00", "depth": 1}]},
        {"name": "Quarters", "position": [-2, 0, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "quarters", "size": [2, 2], "flipX": true, "flipY": true}]},
        {"name": "Under", "position": [3, 0, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "block", "size": [1, 1], "color": "#0000ff", "sortingOrder": 1}]},
        {"name": "Over", "position": [3, 0, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "block", "size": [1, 1], "color": "#ff0000", "sortingOrder": 2}]},
        {"name": "Label", "position": [0, -1.9, 0], "components": [
            {"type": "TextLabel", "text": "Goo", "fontSize": 0.9, "color": "#ffff00", "alignment": "right", "sortingOrder": 3}]}
    ]})";
    const eng::AssetLocator assets = art.locator();
    eng::PrefabLibrary prefabs(assets);
    std::vector<std::string> errors;
    std::unique_ptr<eng::Scene> scene = eng::SceneLoader(assets, prefabs).load("Drawn", -1, errors);
    ASSERT_TRUE(scene) << (errors.empty() ? "" : errors.front());

    eng::Screen::setSize(200, 100);
    eng::SoftwareTarget target(200, 100);
    eng::RenderContext ctx(target.renderer(), assets);
    eng::WorldRenderer().render(*scene, ctx);
    // Half a height of 2.5 units: 20 pixels a unit, the origin at pixel (100, 50).
    const auto at = [&](Vec2 world) { return target.pixel(static_cast<int>(100 + world.x * 20), static_cast<int>(50 + world.y * 20)); };

    EXPECT_TRUE(near(at({-4.5f, 2.f}), kGreen)) << "the camera's background: " << describe(at({-4.5f, 2.f}));
    EXPECT_TRUE(near(at({3.4f, 0.4f}), kRed)) << "the tinted block, 20 pixels a unit, ordered over the other";
    EXPECT_TRUE(near(at({3.6f, 0.f}), kGreen)) << "the block's box ends half a unit out";
    EXPECT_TRUE(near(at({-2.5f, 0.5f}), kYellow)) << "flipped both ways, the lower right quarter shows upper left";
    int yellowLeft = 0, yellowRight = 0;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 26; ++y) (x < 100 ? yellowLeft : yellowRight) += near(target.pixel(x, y), kYellow);
    EXPECT_GT(yellowLeft, 10) << "the label's text, in its colour, ends at its point";
    EXPECT_EQ(yellowRight, 0);
}

} // namespace
