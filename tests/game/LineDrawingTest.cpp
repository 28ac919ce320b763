// Drawing with a finger on a drawing level: copies of the drawing template laid by each
// touch, the latest following the finger, strokes that hold falling rocks, and the two
// line helpers.
#include "LevelFixture.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/QualitySettings.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "game/controls/DrawManager.hpp"
#include "game/controls/DrawnWall.hpp"
#include "game/controls/LineDrawScript.hpp"
#include "game/controls/hintpinkgoolinerender.hpp"
#include "game/level/LevelState.hpp"

#include <cmath>

namespace {
constexpr const char* kDrawingLevel = "Level46";

// Compares x and y only, so depth is not checked here. The tolerance leaves room for rounding when
// a point goes from world to screen and back.
void expectAt(eng::Vec3 actual, eng::Vec2 expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

class LineDrawing : public LevelFixture {
protected:
    void SetUp() override { start(kDrawingLevel); }
    void TearDown() override {
        game::LevelState::current().gameIsPaused = false;
        eng::QualitySettings::setLevel(eng::QualitySettings::kFull);
    }

    // at(0) throws if the level has no manager, which fails the test at the cause instead of
    // reading past an empty list.
    game::DrawManager& manager() { return *h->scene().findObjectsOfType<game::DrawManager>().at(0); }
    // Copies are recognised by their DrawnWall component. The first test also relies on the list
    // being in the order the copies were laid.
    std::vector<eng::GameObject*> copies() {
        std::vector<eng::GameObject*> out;
        for (auto* wall : h->scene().findObjectsOfType<game::DrawnWall>()) out.push_back(&wall->gameObject());
        return out;
    }
    eng::GameObject& object(const std::string& name, eng::Vec2 at) {
        eng::GameObject& o = h->scene().createObject(name);
        o.transform().setPosition({at.x, at.y, 0.f});
        return o;
    }
};
} // namespace

TEST_F(LineDrawing, EachTouchLaysACopyAndTheLatestFollowsTheFinger) {
    // A copy is laid at the manager's own position, so this is where one that never followed a
    // finger must be found.
    const eng::Vec3 home = manager().transform().position();
    struct Case {
        const char* what;
        int dragFrames; // 0: a tap
        eng::Vec2 from, to;
        bool leftAtHome;
    } cases[] = {
        {"a tap without moving leaves its copy at the manager", 0, {4.f, 1.f}, {4.f, 1.f}, true},
        {"a drag takes its copy to where the finger ends", 12, {-5.f, 0.5f}, {-2.f, -1.f}, false},
        {"a drag to the right as well", 8, {2.f, 1.5f}, {5.5f, -0.5f}, false},
    };
    size_t laid = 0;
    eng::Vec3 previous;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.dragFrames == 0) h->tap(c.from);
        else h->drag(c.from, c.to, c.dragFrames);
        h->step();
        // The expected count is raised inside the check, so from here on laid includes the current
        // copy and copies()[laid - 2] is the one before it.
        ASSERT_EQ(copies().size(), ++laid) << "one new copy per touch";
        eng::GameObject* latest = manager().theTrail.get();
        ASSERT_NE(latest, nullptr);
        if (c.leftAtHome) expectAt(latest->transform().position(), home.xy());
        else expectAt(latest->transform().position(), c.to);
        // startPos keeps the first point of the touch, even when the drag has since taken the copy
        // elsewhere.
        expectAt(manager().startPos, c.from, "the point under the finger when the touch began");
        // Skipped for the first touch, when previous holds no position yet. Afterwards it shows
        // that a new touch no longer moves the copy of the last one.
        if (laid > 1) expectAt(copies()[laid - 2]->transform().position(), previous.xy(), "older copies stay");
        previous = latest->transform().position();
    }
}

TEST_F(LineDrawing, ACopyStaysAtTheManagerOnTheFrameItIsLaid) {
    // Press and move are stepped separately because laying and following happen on different
    // frames. That is also why a tap, which never moves, leaves its copy at the manager.
    h->press({-3.f, 1.f});
    h->step();
    ASSERT_TRUE(manager().theTrail);
    expectAt(manager().theTrail->transform().position(), manager().transform().position().xy());
    h->move({-2.f, 1.f});
    h->step();
    expectAt(manager().theTrail->transform().position(), {-2.f, 1.f});
}

TEST_F(LineDrawing, NothingIsDrawnWhilePausedOrOver) {
    game::LevelState::current().gameIsPaused = true;
    h->tap({1.f, 1.f});
    h->drag({-4.f, 1.f}, {-2.f, 0.f}, 6);
    EXPECT_TRUE(copies().empty()) << "a tap or a drag while paused creates nothing";
    game::LevelState::current().gameIsPaused = false;

    h->press({-4.f, 1.f});
    h->step();
    h->move({-3.f, 1.f});
    h->step();
    game::LevelState::current().gameIsPaused = true;
    h->move({-2.f, 1.f});
    h->step();
    expectAt(manager().theTrail->transform().position(), {-3.f, 1.f}, "a pause holds the copy");
    game::LevelState::current().gameIsPaused = false;
    h->move({-1.f, 0.5f});
    h->step();
    expectAt(manager().theTrail->transform().position(), {-1.f, 0.5f}, "the drag goes on after the pause");
    h->release({-1.f, 0.5f});
    h->step();

    game::LevelState::current().gameIsOver = true;
    h->drag({2.f, 1.f}, {4.f, 0.f}, 6);
    EXPECT_EQ(copies().size(), 1u) << "nothing once the level is over";
}

TEST_F(LineDrawing, ACameraLookingAlongThePlaneMovesNothing) {
    // The copy has to be laid while the camera still faces the plane, because afterwards no screen
    // point can be turned into a point on it.
    h->press({-4.f, 1.f});
    h->step();
    ASSERT_TRUE(manager().theTrail);
    const eng::Vec3 laid = manager().theTrail->transform().position();
    // Turned a quarter about x after the plane was set, the camera's rays run along it.
    eng::Camera::main()->transform().setLocalEulerAngles({90.f, 0.f, 0.f});
    // A ray that does not meet the plane gives an empty result, and the copy then keeps its last
    // position.
    EXPECT_FALSE(manager().pointOnPlane(Harness::toScreen({-2.f, 0.f})).has_value());
    h->move({-2.f, 0.f});
    h->step();
    expectAt(manager().theTrail->transform().position(), laid.xy());
}

TEST_F(LineDrawing, ThePlaneFacesTheCameraThroughTheManager) {
    const eng::Plane& plane = manager().planeObj;
    EXPECT_NEAR(plane.normal.z, -1.f, 1e-6f) << "the camera's backward direction";
    // A point p lies on the plane when dot(normal, p) + distance is 0. Putting the manager's
    // position in for p gives the distance expected here.
    EXPECT_NEAR(plane.distance, -eng::Vec3::dot(plane.normal, manager().transform().position()), 1e-6f);
    // A world point is projected to the screen and cast back. It must return with the same x and
    // y, at the manager's depth.
    const auto hit = manager().pointOnPlane(Harness::toScreen({3.f, -2.f}));
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->x, 3.f, 1e-3f);
    EXPECT_NEAR(hit->y, -2.f, 1e-3f);
    EXPECT_NEAR(hit->z, manager().transform().position().z, 1e-4f);
}

TEST_F(LineDrawing, AStrokeHoldsAFallingRockUntilItFadesAtEveryQuality) {
    // A stroke is part of play: reduced graphics, which drop decorative trails, keep it.
    for (int quality : {eng::QualitySettings::kFull, eng::QualitySettings::kReduced}) {
        SCOPED_TRACE("quality " + std::to_string(quality));
        start(kDrawingLevel);
        eng::QualitySettings::setLevel(quality);
        // Between the two droppers' columns, so only this rock falls here.
        eng::GameObject* rock = eng::SceneManager::instantiate("FallingRock", {-1.f, 1.5f, 0.f});
        ASSERT_NE(rock, nullptr);
        h->drag({-2.5f, -0.5f}, {0.5f, -0.5f}, 10);
        h->runSeconds(1.5f);
        const float restY = rock->transform().position().y;
        EXPECT_GT(restY, -0.5f) << "the rock lies on the stroke";
        EXPECT_LT(restY, 0.f);
        h->runSeconds(1.f);
        EXPECT_NEAR(rock->transform().position().y, restY, 0.02f) << "and stays there";
        // The stroke fades 3.5 s after it was drawn. By then a dropper may have popped a goo,
        // and a loss plays on in slow motion, so the fall is given a little longer.
        h->runSeconds(0.8f);
        EXPECT_NEAR(rock->transform().position().y, restY, 0.02f) << "still held just before the fade";
        EXPECT_TRUE(h->runUntil([&] { return rock->transform().position().y < restY - 1.f; }, 60 * 3))
            << "a faded stroke lets the rock fall";
    }
}

TEST_F(LineDrawing, AFixedLineJoinsTwoObjectsWhereTheyStartedAndAHintLineFollows) {
    eng::GameObject& a = object("A", {-2.f, 1.f});
    eng::GameObject& b = object("B", {3.f, -1.f});
    eng::GameObject& fixed = object("Fixed", {0.f, 0.f});
    fixed.addComponent<eng::LineRenderer>();
    auto& join = fixed.addComponent<game::LineDrawScript>();
    // The ends are assigned before the first step, because the fixed line reads their positions
    // once and does not look again.
    join.object1 = &a;
    join.object2 = &b;
    eng::GameObject& hint = object("Hint", {-2.f, 1.f});
    auto& hintLine = hint.addComponent<eng::LineRenderer>();
    hint.addComponent<game::hintpinkgoolinerender>().otherObject = &b;
    h->step();

    const auto& line = *fixed.getComponent<eng::LineRenderer>();
    ASSERT_EQ(line.positionCount(), 2);
    // One end of each line is moved. The fixed line must keep B's first position, while the hint
    // line takes up both its own object's new place and B's.
    b.transform().setPosition({4.f, 2.f, 0.f});
    hint.transform().setPosition({-1.f, 0.f, 0.f});
    h->step();
    expectAt(line.getPosition(1), {3.f, -1.f}, "the fixed line is not updated");
    ASSERT_EQ(hintLine.positionCount(), 2);
    expectAt(hintLine.getPosition(0), {-1.f, 0.f}, "the hint line starts at its own object");
    expectAt(hintLine.getPosition(1), {4.f, 2.f}, "and reaches the other as it moves");

    eng::SceneManager::destroy(&b);
    h->step();
    // The hint's own object is moved after B is gone, to show that the whole line freezes and not
    // just the end that lost its object.
    hint.transform().setPosition({-5.f, -3.f, 0.f});
    h->step();
    expectAt(hintLine.getPosition(0), {-1.f, 0.f}, "with the other object gone the line stays frozen");
    expectAt(hintLine.getPosition(1), {4.f, 2.f});
}
