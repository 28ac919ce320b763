#include "engine/core/AssetLocator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CapsuleCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/physics/PhysicsComponents.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene_io/LoadContext.hpp"
#include "engine/scene_io/ObjectReader.hpp"
#include "engine/scene_io/PrefabLibrary.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using eng::Vec2;
using Heard = std::vector<std::string>;

namespace {

// The body types as the scene files name them.
eng::BodyType bodyTypeNamed(const std::string& name) {
    // Any other name, a misspelt one included, ends up as Dynamic. An empty name does not get
    // here: the callers then add no body at all.
    if (name == "kinematic") return eng::BodyType::Kinematic;
    if (name == "static") return eng::BodyType::Static;
    return eng::BodyType::Dynamic;
}

// Seconds in one physics step, so 50 steps make one second.
constexpr float kStep = 0.02f;

// Writes down the trigger contacts its object hears, by the other object's name.
class ContactLog : public eng::Component {
public:
    Heard heard;
    // Runs inside the enter callback, after the entry is written, so a test can change or remove
    // objects while the world is still reporting contacts.
    std::function<void()> onEnter;

    void OnTriggerEnter2D(eng::Collider2D& other) override {
        heard.push_back("enter " + other.gameObject().name());
        // Most logs leave onEnter empty, and calling an empty std::function throws.
        if (onEnter) onEnter();
    }
    void OnTriggerExit2D(eng::Collider2D& other) override { heard.push_back("exit " + other.gameObject().name()); }
};

// A scene built in code, stepped by hand.
struct PhysicsScene {
    eng::Scene scene{"physics", 0};

    PhysicsScene() {
        // Time and Log are shared by the whole process, so each scene starts them from the same
        // state.
        eng::Time::reset();
        eng::Log::setQuiet(true);
    }
    eng::GameObject& object(const std::string& name, Vec2 at, float z = 0.f) {
        eng::GameObject& o = scene.createObject(name);
        o.transform().setPosition({at, z});
        return o;
    }
    // An object with a circle collider of radius 0.5, a contact log and, when asked, a body.
    eng::GameObject& ball(const std::string& name, Vec2 at, bool trigger, const std::string& bodyType = "") {
        eng::GameObject& o = object(name, at);
        // An empty body type leaves the object without a Rigidbody2D, which is a different case
        // from a "static" body.
        if (!bodyType.empty()) o.addComponent<eng::Rigidbody2D>().setBodyType(bodyTypeNamed(bodyType));
        o.addComponent<eng::CircleCollider2D>().setTrigger(trigger);
        o.addComponent<ContactLog>();
        return o;
    }
    eng::PhysicsWorld& world() { return scene.system<eng::PhysicsWorld>(); }
    void steps(int n = 1) {
        // Steps the physics world alone and with a fixed step, so the results do not depend on
        // real time.
        for (int i = 0; i < n; ++i) world().physicsStep(kStep);
    }
};

// The object must carry a ContactLog, as the ones from ball() do, because the pointer is not
// checked. The result is a reference so that tests can clear the log through it.
Heard& heardBy(eng::GameObject& o) { return o.getComponent<ContactLog>()->heard; }

void expectNear(Vec2 actual, Vec2 expected, const char* why = "", float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << why;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << why;
}

} // namespace

// --- Trigger contacts ---------------------------------------------------------------

struct PairCase {
    // One pairing of A and B. A is a trigger in each case, so only B's side needs a flag.
    const char* name;
    const char* bodyA; // "" for none
    const char* bodyB;
    bool triggerB;
};

// Two balls of radius 0.5 touch when their centres are less than 1 apart: at 5 they are clear, at
// 0.8 they overlap and at 1.1 they are clear again. Several steps follow each move, so a contact
// reported on each step would show up as repeated entries.
TEST(PhysicsTriggers, ObjectsMovedByPositionHearEnterAndExitOnceWithTheOtherCollider) {
    const PairCase cases[] = {
        {"two triggers without bodies", "", "", true},
        {"two kinematic triggers", "kinematic", "kinematic", true},
        {"a trigger and a solid without bodies", "", "", false},
        {"a static trigger and a kinematic solid", "static", "kinematic", false},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        eng::GameObject& a = s.ball("A", {0.f, 0.f}, true, c.bodyA);
        eng::GameObject& b = s.ball("B", {5.f, 0.f}, c.triggerB, c.bodyB);
        // A second log on the same object: contacts go to each of an object's components, not just
        // to the first one.
        auto& quiet = b.addComponent<ContactLog>();
        quiet.setEnabled(false);
        s.steps();
        EXPECT_TRUE(heardBy(a).empty());

        b.transform().setPosition({0.8f, 0.f, 0.f});
        s.steps(3);
        EXPECT_EQ(heardBy(a), Heard{"enter B"});
        EXPECT_EQ(heardBy(b), Heard{"enter A"});
        EXPECT_EQ(quiet.heard, Heard{"enter A"}) << "a disabled component still hears trigger contacts";

        b.transform().setPosition({1.1f, 0.f, 0.f});
        s.steps(2);
        EXPECT_EQ(heardBy(a), (Heard{"enter B", "exit B"}));
        EXPECT_EQ(heardBy(b), (Heard{"enter A", "exit A"}));
    }
}

// Balls of many sizes, some as large as a level, scattered over a field: each hears once
// exactly the others whose circles it overlaps, with a trigger on either side, however the
// search over the field groups them.
TEST(PhysicsTriggers, ACrowdOfManySizesHearsExactlyTheOverlapsOnceEach) {
    PhysicsScene s;
    struct Placed {
        eng::GameObject* object;
        Vec2 at;
        float radius;
        bool trigger;
    };
    std::vector<Placed> crowd;
    std::uint32_t state = 12345u;
    const auto next = [&state](float lo, float hi) {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 300; ++i) {
        // Mostly goo-sized, a few ten times larger, two that cover the whole field.
        const float scale = i % 150 == 7 ? 60.f : i % 25 == 3 ? next(4.f, 10.f) : next(0.3f, 1.6f);
        const Vec2 at{next(-12.f, 12.f), next(-6.f, 6.f)};
        const bool trigger = i % 3 != 0;
        eng::GameObject& o = s.ball("Ball" + std::to_string(i), at, trigger);
        o.transform().setLocalScale({scale, scale, 1.f});
        crowd.push_back({&o, at, 0.5f * scale, trigger});
    }
    s.steps(2);
    for (const Placed& a : crowd) {
        Heard expected;
        for (const Placed& b : crowd) {
            const float gap = Vec2::distance(a.at, b.at) - (a.radius + b.radius);
            if (&a == &b || !(a.trigger || b.trigger) || std::fabs(gap) < 1e-3f) continue;
            if (gap < 0.f) expected.push_back("enter " + b.object->name());
        }
        Heard heard = heardBy(*a.object);
        // Borderline pairs (a hair apart) may go either way and are left out of the count.
        std::erase_if(heard, [&](const std::string& h) {
            const auto other = std::find_if(crowd.begin(), crowd.end(), [&](const Placed& b) { return "enter " + b.object->name() == h; });
            return other != crowd.end() && std::fabs(Vec2::distance(a.at, other->at) - (a.radius + other->radius)) < 1e-3f;
        });
        std::sort(expected.begin(), expected.end());
        std::sort(heard.begin(), heard.end());
        EXPECT_EQ(heard, expected) << a.object->name();
    }
}

TEST(PhysicsTriggers, AFewBallsOnOneSpotHearEachOtherOnce) {
    // Few boxes make a small grid, where the cells of one box often share a bucket.
    for (int count = 2; count <= 4; ++count)
        for (float scale : {0.5f, 1.f, 1.7f, 3.f})
            for (float x : {-7.3f, -0.2f, 0.f, 0.45f, 2.5f, 11.f}) {
                SCOPED_TRACE(std::to_string(count) + " balls of scale " + std::to_string(scale) + " at " + std::to_string(x));
                PhysicsScene s;
                std::vector<eng::GameObject*> balls;
                for (int i = 0; i < count; ++i) {
                    balls.push_back(&s.ball("Ball" + std::to_string(i), {x + 0.1f * i, 0.3f * x}, true));
                    balls.back()->transform().setLocalScale({scale, scale, 1.f});
                }
                s.steps(2);
                for (eng::GameObject* b : balls) EXPECT_EQ(heardBy(*b).size(), static_cast<std::size_t>(count - 1)) << b->name();
            }
}

TEST(PhysicsTriggers, CollidersThatCannotPairStaySilent) {
    PhysicsScene s;
    // Two solids, and two colliders sharing one object or one body.
    eng::GameObject& a = s.ball("A", {0.f, 0.f}, false);
    // The two solid circles are 0.5 apart and do overlap, yet that pair is not reported. A's
    // trigger box is what makes the single contact.
    eng::GameObject& b = s.ball("B", {0.5f, 0.f}, false);
    a.addComponent<eng::BoxCollider2D>().setTrigger(true);
    eng::GameObject& body = s.ball("Body", {10.f, 0.f}, false, "kinematic");
    // The child has no body of its own, so its collider belongs to the parent's body. Its trigger
    // overlaps the parent's circle, but colliders of one body do not pair.
    eng::GameObject& child = s.scene.createObject("Child", &body);
    child.addComponent<eng::CircleCollider2D>().setTrigger(true);
    child.addComponent<ContactLog>();
    s.steps(2);
    EXPECT_EQ(heardBy(a), Heard{"enter B"}) << "only A's trigger box meets B";
    EXPECT_EQ(heardBy(b), Heard{"enter A"});
    EXPECT_TRUE(heardBy(body).empty());
    EXPECT_TRUE(heardBy(child).empty());
}

TEST(PhysicsTriggers, FallingBodyEntersAndLeavesAStaticTriggerArea) {
    PhysicsScene s;
    eng::GameObject& area = s.object("Area", {0.f, 0.f});
    auto& box = area.addComponent<eng::BoxCollider2D>();
    // The top edge lies at y = 0.5, so a ball of radius 0.25 touches it with its centre at y =
    // 0.75.
    box.setSize({4.f, 1.f});
    box.setTrigger(true);
    area.addComponent<ContactLog>();
    eng::GameObject& ball = s.ball("Ball", {0.f, 5.f}, false, "dynamic");
    ball.getComponent<eng::CircleCollider2D>()->setRadius(0.25f);
    // Starts far above the upper limit, so the test also fails if the ball never enters.
    float enteredAt = 100.f;
    ball.getComponent<ContactLog>()->onEnter = [&] { enteredAt = ball.transform().position().y; };

    // The fall from 5 to -3 takes about 1.3 s, or 64 steps, and the cap of 100 stops the loop if
    // the ball hangs. The ball has left the area by y = -0.75, so the exit is in the log before
    // the loop ends.
    for (int i = 0; i < 100 && ball.transform().position().y > -3.f; ++i) s.steps();
    EXPECT_EQ(heardBy(area), (Heard{"enter Ball", "exit Ball"}));
    EXPECT_EQ(heardBy(ball), (Heard{"enter Area", "exit Area"}));
    EXPECT_LT(enteredAt, 0.77f) << "the contact begins once the ball reaches the area";
    // After falling 4.25 units the ball moves about 9.1 per second, or 0.18 in a step. The first
    // step that finds it below 0.75 therefore leaves it above 0.57.
    EXPECT_GT(enteredAt, 0.5f) << "and no later than the step after";
}

// A is the trigger that goes away and B the one that stays. B hears the exit in each case, while A
// hears its own exit only when just its collider is disabled.
TEST(PhysicsTriggers, LeavingMidOverlapReportsExitAndNothingMore) {
    enum class Leave { DisableCollider, Deactivate, Destroy };
    const struct {
        const char* name;
        Leave how;
        Heard heardByA;
    } cases[] = {
        {"collider disabled", Leave::DisableCollider, {"exit B"}},
        {"object deactivated", Leave::Deactivate, {}},
        {"object destroyed", Leave::Destroy, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        eng::GameObject& a = s.ball("A", {0.f, 0.f}, true);
        eng::GameObject& b = s.ball("B", {0.5f, 0.f}, false);
        s.steps();
        // This reference dies with A in the Destroy case, so the checks below read it only in the
        // other two.
        ContactLog& logA = *a.getComponent<ContactLog>();
        logA.heard.clear();
        heardBy(b).clear();

        if (c.how == Leave::DisableCollider) a.getComponent<eng::CircleCollider2D>()->setEnabled(false);
        if (c.how == Leave::Deactivate) a.setActive(false);
        if (c.how == Leave::Destroy) {
            s.scene.destroy(a);
            // destroy only marks the object; destroyMarked takes it out. No step runs before the
            // next check, so the exit has to be sent by the removal itself.
            s.scene.destroyMarked();
        }
        EXPECT_EQ(heardBy(b), Heard{"exit A"}) << "the other side hears the end at once";
        if (c.how != Leave::Destroy) {
            EXPECT_EQ(logA.heard, c.heardByA);
        }

        // B moves closer to where A was. If the world had kept A's collider, this would give a new
        // enter.
        b.transform().setPosition({0.2f, 0.f, 0.f});
        s.steps(3);
        EXPECT_EQ(heardBy(b), Heard{"exit A"});
        if (c.how != Leave::Destroy) {
            EXPECT_EQ(logA.heard, c.heardByA);
        }
        // A comes first in the scene at the same z and would win this query, so getting B shows
        // that A has left the queries too.
        EXPECT_EQ(s.world().overlapPoint({0.f, 0.f}), b.getComponent<eng::Collider2D>());
    }
}

TEST(PhysicsTriggers, TakingOnePieceOutOfAHeapEndsItsOwnPairsOnly) {
    PhysicsScene s;
    std::vector<eng::GameObject*> heap;
    // The pieces span only 0.05 in all, far less than their diameter of 1, so each of the six
    // overlaps the other five and there are 15 pairs.
    for (int i = 0; i < 6; ++i) heap.push_back(&s.ball("P" + std::to_string(i), {0.01f * i, 0.f}, true));
    s.steps();
    for (eng::GameObject* o : heap) EXPECT_EQ(heardBy(*o).size(), 5u) << o->name();
    for (eng::GameObject* o : heap) heardBy(*o).clear();
    // Taking out a middle piece, then the first and the last (the two ends of the sorted pairs).
    for (int out : {2, 0, 5}) heap[out]->getComponent<eng::CircleCollider2D>()->setEnabled(false);
    s.steps(2);
    // The pieces that stay hear the exits in the order of removal: 2, 0, 5.
    EXPECT_EQ(heardBy(*heap[1]), (Heard{"exit P2", "exit P0", "exit P5"}));
    EXPECT_EQ(heardBy(*heap[4]), (Heard{"exit P2", "exit P0", "exit P5"}));
    // P2 goes first and ends all five of its pairs. P0 goes next and ends only the four it has
    // left, since its pair with P2 is already over and must not be reported twice.
    EXPECT_EQ(heardBy(*heap[2]), (Heard{"exit P0", "exit P1", "exit P3", "exit P4", "exit P5"}));
    EXPECT_EQ(heardBy(*heap[0]), (Heard{"exit P2", "exit P1", "exit P3", "exit P4", "exit P5"}));
    // The pairs left stay, and a piece put back enters again once.
    heap[2]->getComponent<eng::CircleCollider2D>()->setEnabled(true);
    s.steps(2);
    // P3 kept its pairs with P1 and P4 throughout, so the one new entry is P2 coming back.
    EXPECT_EQ(heardBy(*heap[3]), (Heard{"exit P2", "exit P0", "exit P5", "enter P2"}));
}

TEST(PhysicsTriggers, ObjectRemovedInsideItsOwnCallbackIsSafe) {
    const struct {
        const char* name;
        std::function<void(PhysicsScene&, eng::GameObject&)> remove;
    } cases[] = {
        {"marked for destruction", [](PhysicsScene& s, eng::GameObject& o) { s.scene.destroy(o); }},
        {"deactivated at once", [](PhysicsScene&, eng::GameObject& o) { o.setActive(false); }},
        {"collider disabled at once",
         [](PhysicsScene&, eng::GameObject& o) { o.getComponent<eng::Collider2D>()->setEnabled(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        eng::GameObject& a = s.ball("A", {0.f, 0.f}, true);
        eng::GameObject& b = s.ball("B", {0.5f, 0.f}, true);
        // D is about 0.71 from A, which overlaps, and about 1.12 from B, which does not. B and D
        // therefore each have A as their only contact.
        eng::GameObject& d = s.ball("D", {-0.5f, 0.5f}, false);
        // A removes itself during its first enter, while its contact with the other neighbour may
        // still be waiting to be reported. That neighbour must hear both enter and exit all the
        // same.
        a.getComponent<ContactLog>()->onEnter = [&] { c.remove(s, a); };
        s.steps();
        // Here the marked A really goes, outside the step. In the other two cases nothing is
        // marked.
        s.scene.destroyMarked();
        s.steps(2);
        EXPECT_EQ(heardBy(b), (Heard{"enter A", "exit A"})) << "B hears the whole contact, once";
        EXPECT_EQ(heardBy(d), (Heard{"enter A", "exit A"}));
    }
}

// A crowd of balls and capsules wandering over a field, run twice: once with every one of
// them listening, once with all but a few watchers quiet (nothing on them hears triggers) and
// the watchers' listeners added only midway, just before a quiet piece leaves. From then on
// the watchers hear the same, in the same order, however their quiet neighbours were
// followed; on one spot the crowd reaches the budget of touching pairs.
TEST(PhysicsTriggers, WatchersHearTheirQuietNeighboursAsIfFollowedAllAlong) {
    const struct {
        const char* name;
        int count;
        float spread; // half the field's width
    } cases[] = {{"a crowd on a field", 160, 5.f}, {"a crowd on one spot", 260, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = [&](bool allListen) {
            PhysicsScene s;
            std::vector<eng::GameObject*> crowd;
            for (int i = 0; i < c.count; ++i) {
                const float x = c.spread * std::sin(1.7f * static_cast<float>(i));
                const float y = 0.5f * c.spread * std::cos(2.3f * static_cast<float>(i));
                eng::GameObject& o = s.object("Piece" + std::to_string(i), {x, y});
                if (i % 2 == 0) o.addComponent<eng::CircleCollider2D>().setRadius(0.3f);
                else o.addComponent<eng::CapsuleCollider2D>().setSize({0.5f, 0.8f});
                o.getComponent<eng::Collider2D>()->setTrigger(i % 5 != 0);
                if (allListen) o.addComponent<ContactLog>();
                crowd.push_back(&o);
            }
            const auto wander = [&](int step) {
                for (std::size_t i = 0; i < crowd.size(); ++i) {
                    const Vec2 at = crowd[i]->transform().position().xy();
                    const float turn = 0.37f * static_cast<float>(i) + 0.05f * static_cast<float>(step);
                    crowd[i]->transform().setPosition({at.x + 0.04f * std::cos(turn), at.y + 0.04f * std::sin(turn), 0.f});
                }
            };
            for (int step = 0; step < 20; ++step) {
                wander(step);
                s.steps();
            }
            std::vector<eng::GameObject*> watchers;
            for (std::size_t i = 3; i < crowd.size(); i += 11) {
                if (allListen) heardBy(*crowd[i]).clear();
                else crowd[i]->addComponent<ContactLog>();
                watchers.push_back(crowd[i]);
            }
            crowd[4]->getComponent<eng::Collider2D>()->setEnabled(false);
            for (int step = 20; step < 60; ++step) {
                wander(step);
                s.steps();
            }
            std::vector<Heard> heard;
            for (eng::GameObject* w : watchers) heard.push_back(heardBy(*w));
            return heard;
        };
        const std::vector<Heard> followed = run(true);
        const std::vector<Heard> quiet = run(false);
        ASSERT_EQ(quiet.size(), followed.size());
        std::size_t told = 0;
        for (std::size_t w = 0; w < followed.size(); ++w) {
            EXPECT_EQ(quiet[w], followed[w]) << "watcher " << w;
            told += followed[w].size();
        }
        EXPECT_GT(told, followed.size()) << "the watchers hear contacts begin and end";
    }
}

// --- Queries and shapes -------------------------------------------------------------

TEST(PhysicsQueries, PointQueryPicksTheLowestZThenSceneOrder) {
    PhysicsScene s;
    s.object("Back", {0.f, 0.f}, 2.f).addComponent<eng::CircleCollider2D>();
    // Front is neither the first nor the last in the scene, so only its z of -1 can make it win
    // over the other three, which also cover the origin.
    auto& front = s.object("Front", {0.2f, 0.f}, -1.f).addComponent<eng::CircleCollider2D>();
    auto& first = s.object("First", {0.f, 0.2f}, 0.f).addComponent<eng::BoxCollider2D>();
    s.object("Second", {0.f, -0.2f}, 0.f).addComponent<eng::CapsuleCollider2D>();

    EXPECT_EQ(s.world().overlapPoint({0.f, 0.f}), &front);
    // Nothing is stepped in this test: disabling a collider takes it out of the queries at once.
    front.setEnabled(false);
    EXPECT_EQ(s.world().overlapPoint({0.f, 0.f}), &first) << "equal z: the first in scene order";
    EXPECT_EQ(s.world().overlapPoint({3.f, 0.f}), nullptr);

    first.gameObject().transform().setPosition({3.f, 0.f, 0.f});
    EXPECT_EQ(s.world().overlapPoint({3.f, 0.f}), &first) << "the query sees a move made since the last step";
}

TEST(PhysicsQueries, CapsuleIsRoundAtItsEnds) {
    const struct {
        eng::CapsuleDirection direction;
        Vec2 size;
        Vec2 end;    // near the tip of a round end
        Vec2 corner; // inside the bounding box, outside the round end
        Vec2 side;   // on the straight part
    } cases[] = {
        {eng::CapsuleDirection::Vertical, {1.f, 2.f}, {0.f, 0.95f}, {0.45f, 0.95f}, {0.45f, 0.f}},
        {eng::CapsuleDirection::Horizontal, {2.f, 1.f}, {0.95f, 0.f}, {0.95f, -0.45f}, {0.f, -0.45f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        PhysicsScene s;
        auto& capsule = s.object("Capsule", {0.f, 0.f}).addComponent<eng::CapsuleCollider2D>();
        capsule.setSize(c.size);
        capsule.setDirection(c.direction);
        EXPECT_EQ(s.world().overlapPoint(c.end), &capsule);
        EXPECT_EQ(s.world().overlapPoint(c.side), &capsule);
        EXPECT_EQ(s.world().overlapPoint(c.corner), nullptr);
        expectNear(capsule.bounds().size(), c.size);
    }
}

TEST(PhysicsQueries, ShapesFollowScaleAndSizeChanges) {
    PhysicsScene s;
    eng::GameObject& o = s.object("Goo", {1.f, 1.f});
    auto& capsule = o.addComponent<eng::CapsuleCollider2D>();
    capsule.setSize({1.f, 2.f});
    capsule.setOffset({0.f, 0.5f});
    expectNear(capsule.bounds().center(), {1.f, 1.5f});

    // Scale applies to both size and offset: 1 by 2 becomes 2 by 4, and the centre goes from 1 +
    // 0.5 to 1 + 0.5 * 2 = 2.
    o.transform().setLocalScale({2.f, 2.f, 1.f});
    expectNear(capsule.bounds().size(), {2.f, 4.f});
    expectNear(capsule.bounds().center(), {1.f, 2.f}, "the offset scales too");

    // The size is given before scaling, so 0.5 at scale 2 shows as 1.
    capsule.setSize({0.5f, 0.5f});
    expectNear(capsule.bounds().size(), {1.f, 1.f});

    auto& box = s.object("Box", {0.f, 0.f}).addComponent<eng::BoxCollider2D>();
    // A unit square turned by 45 degrees spans its diagonal, the square root of 2.
    box.gameObject().transform().setRotationZ(45.f);
    EXPECT_NEAR(box.bounds().size().x, 1.41421f, 1e-3f) << "a turned box has a wider box around it";
}

TEST(PhysicsQueries, PolygonAndEdgeShapes) {
    PhysicsScene s;
    auto& triangle = s.object("Triangle", {0.f, 0.f}).addComponent<eng::PolygonCollider2D>();
    triangle.setPoints({{-1.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}});
    EXPECT_EQ(s.world().overlapPoint({0.f, 0.5f}), &triangle);
    // This point is inside the triangle's bounding box but beyond its slanted side, where x + y =
    // 1.
    EXPECT_EQ(s.world().overlapPoint({0.8f, 0.8f}), nullptr);

    eng::Log::clear();
    // The added point (0, 0.2) dents the right side inwards. The point queried next was inside the
    // old triangle, so nullptr also shows that the old shape is not kept after a refused one.
    triangle.setPoints({{-1.f, 0.f}, {1.f, 0.f}, {0.f, 0.2f}, {0.f, 1.f}});
    EXPECT_EQ(s.world().overlapPoint({0.f, 0.5f}), nullptr) << "a concave polygon has no shape";
    EXPECT_TRUE(eng::Log::contains("Triangle: a polygon collider must be convex"));

    auto& edge = s.object("Edge", {0.f, -2.f}).addComponent<eng::EdgeCollider2D>();
    // With the object at y = -2 the apex lies at (0, -1) in the world, exactly where the ball is
    // put.
    edge.setPoints({{-1.f, 0.f}, {0.f, 1.f}, {1.f, 0.f}});
    edge.setTrigger(true);
    edge.gameObject().addComponent<ContactLog>();
    eng::GameObject& ball = s.ball("Ball", {0.f, -1.f}, false);
    // Shrinks the ball's radius to 0.1. At full size its rim would reach (0, -1.5), the point used
    // below to look for an inside.
    ball.transform().setLocalScale({0.2f, 0.2f, 1.f});
    s.steps();
    EXPECT_EQ(heardBy(ball), Heard{"enter Edge"}) << "the ball touches the apex of the chain";
    EXPECT_EQ(s.world().overlapPoint({0.f, -1.5f}), nullptr) << "a chain of edges has no inside";
}

// --- Rigid bodies -------------------------------------------------------------------

TEST(PhysicsBodies, ForceForOneStepGivesForceTimesStepOverMass) {
    const struct {
        float mass;
        Vec2 force;
    } cases[] = {{1.f, {50.f, 0.f}}, {2.f, {0.f, 100.f}}, {0.5f, {10.f, -10.f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mass);
        PhysicsScene s;
        eng::GameObject& o = s.ball("Shot", {0.f, 0.f}, false, "dynamic");
        auto& body = *o.getComponent<eng::Rigidbody2D>();
        body.setMass(c.mass);
        // Without gravity the force is the only thing that changes the velocity.
        body.setGravityScale(0.f);
        body.addForce(c.force);
        s.steps();
        // With mass 2 and force 100 this is 100 * 0.02 / 2 = 1.
        Vec2 gained = c.force * kStep / c.mass;
        expectNear(body.velocity(), gained);
        s.steps();
        expectNear(body.velocity(), gained, "the force lasts one step");
        // Two steps of movement at the full gain, so the velocity is updated before the position
        // in a step. The other order would give one step's worth.
        expectNear(o.transform().position().xy(), gained * (2.f * kStep));
    }
}

TEST(PhysicsBodies, WhatCodeDoesToABodyAtRunTimeNeverBreaksTheSolver) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        std::function<void(eng::GameObject& ball, eng::Rigidbody2D& body)> change;
    } cases[] = {
        {"infinite velocity", [](eng::GameObject&, eng::Rigidbody2D& b) { b.setVelocity({inf, -inf}); }},
        {"velocity of no number", [](eng::GameObject&, eng::Rigidbody2D& b) { b.setVelocity({nan, nan}); }},
        {"a float's largest force each step", [](eng::GameObject&, eng::Rigidbody2D& b) { b.addForce({3e38f, 3e38f}); }},
        {"a float's largest impulse", [](eng::GameObject&, eng::Rigidbody2D& b) { b.addImpulse({3e38f, 0.f}); }},
        {"infinite spin", [](eng::GameObject&, eng::Rigidbody2D& b) { b.setAngularVelocity(inf); }},
        {"infinite gravity", [](eng::GameObject&, eng::Rigidbody2D& b) { b.setGravityScale(inf); }},
        {"a negative mass", [](eng::GameObject&, eng::Rigidbody2D& b) { b.setMass(-5.f); }},
        {"placed past the world", [](eng::GameObject& o, eng::Rigidbody2D&) { o.transform().setPosition({1e30f, -1e30f, 0.f}); }},
        {"turned by no number", [](eng::GameObject& o, eng::Rigidbody2D&) { o.transform().setRotationZ(nan); }},
        {"scaled past the world", [](eng::GameObject& o, eng::Rigidbody2D&) { o.transform().setLocalScale({1e30f, 1e30f, 1.f}); }},
        {"a float's largest radius", [](eng::GameObject& o, eng::Rigidbody2D&) { o.getComponent<eng::CircleCollider2D>()->setRadius(3e38f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsScene s;
        eng::GameObject& ground = s.object("Ground", {0.f, -1.f});
        ground.addComponent<eng::BoxCollider2D>().setSize({20.f, 1.f});
        eng::GameObject& ball = s.ball("Ball", {0.f, 0.f}, false, "dynamic");
        s.ball("Other", {0.6f, 0.f}, false, "dynamic");
        auto& body = *ball.getComponent<eng::Rigidbody2D>();
        for (int step = 0; step < 60; ++step) {
            c.change(ball, body);
            s.steps();
        }
        const Vec2 at = body.position();
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << at.x << ", " << at.y;
        EXPECT_TRUE(std::isfinite(body.velocity().x) && std::isfinite(body.velocity().y));
    }
}

TEST(PhysicsBudgets, TouchingPairsAndCollidersStayWithinTheirBudgetsAndAreToldOnce) {
    PhysicsScene s;
    eng::Log::clear();
    // 300 triggers at one point make 44,850 touching pairs.
    for (int i = 0; i < 300; ++i) s.ball("Heap" + std::to_string(i), {0.f, 0.f}, true);
    s.steps(3);
    std::size_t heard = 0;
    for (eng::GameObject* o : s.scene.roots()) heard += heardBy(*o).size();
    EXPECT_EQ(heard, 2 * eng::PhysicsWorld::kMaxPairs) << "each pair told to both of its sides, up to the budget";
    EXPECT_TRUE(eng::Log::contains("more than 20000 touching pairs or 2000000 box tests in one step"));

    PhysicsScene crowded;
    for (std::size_t i = 0; i <= eng::PhysicsWorld::kMaxColliders; ++i)
        crowded.object("Wall" + std::to_string(i), {static_cast<float>(i) * 3.f, 0.f}).addComponent<eng::BoxCollider2D>();
    crowded.steps();
    const float last = static_cast<float>(eng::PhysicsWorld::kMaxColliders) * 3.f;
    EXPECT_NE(crowded.world().overlapPoint({last - 3.f, 0.f}), nullptr);
    EXPECT_EQ(crowded.world().overlapPoint({last, 0.f}), nullptr) << "the collider past the budget takes no part";
    const auto lines = eng::Log::lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("colliders, the most it may") != std::string::npos; }),
              1);
}

TEST(PhysicsBodies, SceneFileFieldsAreHonoured) {
    // The reader looks components up by their type name, so they must be registered before the
    // JSON is read.
    eng::registerPhysicsComponents();
    PhysicsScene s;
    // The folders need not exist, because nothing in this JSON names an asset.
    eng::AssetLocator assets("/nonexistent", "/nonexistent");
    eng::PrefabLibrary prefabs(assets);
    eng::LoadContext ctx("inline", &assets);
    auto j = nlohmann::json::parse(R"({"name": "Crate", "position": [0, 3], "components": [
        {"type": "Rigidbody2D", "bodyType": "dynamic", "mass": 4, "gravityScale": 0.5,
         "linearDamping": 0, "angularDamping": 0, "fixedRotation": true},
        {"type": "BoxCollider2D", "size": [3, 3], "offset": [0, 0], "isTrigger": false},
        {"type": "CapsuleCollider2D", "size": [2, 1], "direction": "horizontal", "isTrigger": true},
        {"type": "CircleCollider2D", "radius": 2, "offset": [1, 0]},
        {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]},
        {"type": "EdgeCollider2D", "points": [[0, 0], [1, 1]]}]})");
    // Activation is held while the object is being read, so its components come alive with their
    // fields already set.
    s.scene.holdActivation();
    eng::GameObject* crate = eng::ObjectReader(s.scene, prefabs).read(j, nullptr, ctx);
    s.scene.releaseActivation();
    ASSERT_TRUE(ctx.ok()) << ctx.errors().front();
    ASSERT_NE(crate, nullptr);

    auto& body = *crate->getComponent<eng::Rigidbody2D>();
    EXPECT_EQ(body.mass(), 4.f);
    // An impulse acts at once, without a step: 8 / 4 = 2.
    body.addImpulse({8.f, 0.f});
    expectNear(body.velocity(), {2.f, 0.f}, "the mass is the field, not the shapes' area");
    s.steps();
    EXPECT_NEAR(body.velocity().y, -9.81f * 0.5f * kStep, 1e-4f) << "gravity scale 0.5";
    EXPECT_FLOAT_EQ(crate->transform().rotationZ(), 0.f);

    auto& capsule = *crate->getComponent<eng::CapsuleCollider2D>();
    EXPECT_TRUE(capsule.isTrigger());
    EXPECT_EQ(capsule.attachedRigidbody(), &body);
    expectNear(capsule.bounds().size(), {2.f, 1.f});
    // The crate has fallen a little in the step above, so the expected centre is taken from its
    // present position and not from the one in the JSON.
    expectNear(crate->getComponent<eng::CircleCollider2D>()->bounds().center(),
               crate->transform().position().xy() + Vec2{1.f, 0.f}, "the offset moves the shape");
}

TEST(PhysicsBodies, BodiesMoveTheirTransforms) {
    PhysicsScene s;
    eng::GameObject& faller = s.ball("Faller", {0.f, 10.f}, false, "dynamic");
    eng::GameObject& slider = s.ball("Slider", {20.f, 0.f}, false, "kinematic");
    slider.getComponent<eng::Rigidbody2D>()->setVelocity({1.f, 0.f});
    // The wheel has a collider but no body, so it rides on the faller's body and must follow it
    // down.
    eng::GameObject& child = s.scene.createObject("Wheel", &faller);
    child.transform().setLocalPosition({1.f, 0.f, 0.f});
    auto& wheel = child.addComponent<eng::CircleCollider2D>();

    s.steps(50);
    float fallen = 10.f - faller.transform().position().y;
    // Stepping falls slightly further than the formula: 9.81 * 0.02 * 0.02 * 1275 is about 5.00
    // against 4.905, which the tolerance of 0.15 allows for.
    EXPECT_NEAR(fallen, 0.5f * 9.81f * 1.f, 0.15f) << "about g t^2 / 2 after one second";
    expectNear(slider.transform().position().xy(), {21.f, 0.f}, "kinematic bodies move by their velocity", 1e-3f);
    EXPECT_EQ(wheel.attachedRigidbody(), faller.getComponent<eng::Rigidbody2D>());
    expectNear(wheel.bounds().center(), child.transform().position().xy());

    // Position passes both ways. A change to the transform is picked up by the body at the next
    // step, while setPosition on the body below shows in the transform at once.
    faller.transform().setPosition({5.f, 10.f, 0.f});
    s.steps();
    EXPECT_NEAR(faller.transform().position().x, 5.f, 1e-4f) << "setting the position moves the body";
    faller.getComponent<eng::Rigidbody2D>()->setPosition({-5.f, 0.f});
    expectNear(faller.transform().position().xy(), {-5.f, 0.f});
}

TEST(PhysicsBodies, SolidsCollide) {
    // A collider without a body must hold the ball up just as one on a static body does.
    for (const char* groundBody : {"", "static"}) {
        SCOPED_TRACE(groundBody);
        PhysicsScene s;
        eng::GameObject& ground = s.object("Ground", {0.f, 0.f});
        if (*groundBody) ground.addComponent<eng::Rigidbody2D>().setBodyType(bodyTypeNamed(groundBody));
        ground.addComponent<eng::BoxCollider2D>().setSize({10.f, 1.f});
        eng::GameObject& ball = s.ball("Ball", {0.f, 3.f}, false, "dynamic");
        // Three seconds: the fall of 2 units takes about 0.64 s and the rest is time to settle.
        s.steps(150);
        // The ground's top at 0.5 plus the ball's radius of 0.5.
        EXPECT_NEAR(ball.transform().position().y, 1.f, 0.03f) << "resting on the ground";
        EXPECT_NEAR(ball.getComponent<eng::Rigidbody2D>()->velocity().y, 0.f, 0.05f);
        EXPECT_TRUE(heardBy(ball).empty()) << "solids collide without trigger callbacks";
    }
}
