#pragma once
#include "engine/core/Handle.hpp"
#include "engine/core/SceneSystem.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/physics/RoundCore.hpp"

#include <box2d/b2_world.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class Collider2D;
struct ColliderShape;
class Rigidbody2D;
class Scene;

// The 2D physics of one scene, created when its first rigid body or collider wakes.
// Box2D moves the rigid bodies (gravity 0, -9.81). Trigger contacts are found here rather
// than by Box2D, which only makes contacts when one body is dynamic, while goo pieces are
// moved by setting their position: after each step a grid over the colliders' boxes finds the
// overlapping pairs with a trigger on either side, and the change of the set of overlapping
// pairs gives the enter and exit callbacks, whatever kind of body either side has.
// Pairs of two quiet colliders (no component on either object hears triggers, each one round
// piece) are not looked for while the step is sure to stay within its budgets: nobody would
// hear of them. When a quiet collider's object gains a listener, its pairs with the other
// quiet ones join the set as they stood at the last step, so that it hears what it would
// have heard had they been followed all along.
class PhysicsWorld : public SceneSystem {
public:
    // Budgets that keep a step's work bounded whatever a scene holds: colliders taking part
    // (one past it stays out of the physics), touching pairs told, and box tests a step.
    // Each is said once in the log when a scene first reaches it.
    static constexpr std::size_t kMaxColliders = 4000;
    static constexpr std::size_t kMaxPairs = 20000;
    static constexpr std::size_t kMaxBoxTests = 2000000;

    explicit PhysicsWorld(Scene& scene);

    // One step: moved transforms into physics, the step's forces, the Box2D step, bodies
    // back into their transforms, then trigger enter and exit callbacks.
    void physicsStep(float step) override;
    // The collider (enabled, on an active object) at a world point: the lowest z first,
    // then the first in scene order; nullptr when there is none.
    Collider2D* overlapPoint(Vec2 point);
    // The same among the colliders that `counts` accepts; the others are looked through.
    Collider2D* overlapPoint(Vec2 point, const std::function<bool(const Collider2D&)>& counts);
    // Brings bodies and shapes to where their transforms are now.
    void syncTransforms();

private:
    static bool containsPoint(const ColliderShape& piece, b2Vec2 p);
    friend class Collider2D;
    friend class Rigidbody2D;

    struct Pair {
        std::uint64_t key; // the two serials, the lower one first
        Collider2D* a;     // both null once one side was taken out
        Collider2D* b;
    };
    // A collider in the grid, with a copy of its box so the search reads memory in a row,
    // and the cells its box covers (`large` when too many to list: it is tested against all).
    // The box, the core and the body are those of the last step, kept for quiet colliders.
    struct BoxEntry {
        b2AABB box;
        Collider2D* collider;
        bool takesPart; // it has a shape
        bool trigger;
        bool large;
        bool quiet = false; // its pairs with other quiet ones went unlooked-for at the last step
        std::int32_t x0, y0, x1, y1;
        RoundCore core{b2Vec2_zero, b2Vec2_zero, 0.f};
        std::uintptr_t body = 0; // the rigid body it moved with
    };
    struct Contact {
        Handle<Collider2D> self;
        Handle<Collider2D> other;
        bool enter;
    };

    void add(Collider2D& collider);
    // Takes a collider out; `tell` reports the end of its contacts (not while tearing down).
    void remove(Collider2D& collider, bool tell);
    void endPairsOf(std::uint32_t serial, bool tell);
    void sortBySecond();
    void add(Rigidbody2D& body);
    void remove(Rigidbody2D& body);
    void applyMass(Rigidbody2D& body);

    void pushTransforms();
    void followBodies();
    void refreshBoxes();
    bool isQuiet(const BoxEntry& e) const;
    void fillGrid();
    // Gives the quiet colliders whose objects now hear their pairs with the other quiet ones.
    void catchUp();
    bool overlappedQuietly(const BoxEntry& a, const BoxEntry& b) const;
    std::uint32_t bucketOf(std::int32_t x, std::int32_t y) const;
    void findPairs();
    // Looks for the step's pairs, passing over the quiet pairs (at most `passedOver`) when
    // some, else counting them; false when a budget may have been reached with the quiet
    // pairs not looked for.
    bool searchPairs(std::size_t passedOver);
    std::size_t quietPairsAtMost() const;
    void pairsInGrid(std::size_t& tests);
    void pairsOfLarge(std::size_t& tests);
    void testPair(Collider2D& a, Collider2D& b);
    bool withinBudget(std::size_t tests);
    void comparePairs();
    void queue(const Pair& pair, bool enter);
    // Calls the queued callbacks, including any queued by the callbacks themselves.
    void deliver();
    bool comesFirst(const Collider2D& a, const Collider2D& b) const;

    Scene& scene_;
    b2World world_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<BoxEntry> boxes_;         // the same colliders, in the order they joined
    float cell_ = 1.f;                    // the grid's cell side this step
    std::vector<std::uint32_t> bucketStart_; // per bucket of cells, where its boxes start in bucketed_
    // A box in one cell's bucket, with what the search reads of it.
    struct Cellmate {
        b2AABB box;
        std::int32_t x0, y0, x1, y1;
        std::uint32_t index; // into boxes_
        bool trigger;
        bool quiet;
    };
    std::vector<Cellmate> bucketed_;         // bucket after bucket, each in joining order
    std::vector<std::uint32_t> slots_;       // box by box, cell by cell: its place in bucketed_
    std::vector<std::uint32_t> near_;        // boxes found near one box, to be tested in order
    std::vector<float> extents_;
    std::vector<Pair> pairs_;    // overlapping now, sorted by key
    std::vector<Pair> found_;    // found by the current step
    std::vector<std::uint32_t> bySecond_; // indexes into pairs_, by the higher serial
    bool bySecondStale_ = true;          // pairs_ changed since bySecond_ was made
    std::size_t quietCount_ = 0;         // boxes quiet at the last step
    std::size_t quietFound_ = 0;         // pairs of two quiet boxes met by this search
    bool searchAgain_ = false;
    bool passQuiet_ = false;
    unsigned long caughtUpAt_ = 0;       // the scene's structure version catchUp last saw
    std::vector<Collider2D*> hits_;
    std::vector<Contact> contacts_;
    std::uint32_t nextSerial_ = 0;
    bool delivering_ = false;
    bool collidersTold_ = false, pairsTold_ = false;
};

} // namespace eng
