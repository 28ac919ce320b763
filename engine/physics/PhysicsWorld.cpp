#include "engine/physics/PhysicsWorld.hpp"

#include <box2d/b2_circle_shape.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxLimits.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/ColliderPieces.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_timer.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace eng {
namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// The grid: its smallest cell, the farthest cell from the origin it reaches, and the most
// cells one box may cover in it.
constexpr float kSmallestCell = 1e-3f;
constexpr float kGridReach = 1 << 28;
constexpr float kMostCellsOfABox = 64.f;

bool isUnder(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}
} // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), world_(b2Vec2(0.f, -9.81f)) {}

void PhysicsWorld::add(Collider2D& collider) {
    if (colliders_.size() >= kMaxColliders) {
        if (!collidersTold_)
            Log::write("scene " + scene_.name() + " has " + std::to_string(kMaxColliders) + " colliders, the most it may: " +
                       collider.gameObject().path() + " and any more take no part in the physics");
        collidersTold_ = true;
        collider.world_ = nullptr;
        return;
    }
    collider.serial_ = ++nextSerial_;
    collider.dirty_ = true;
    colliders_.push_back(&collider);
    boxes_.push_back({{{0.f, 0.f}, {0.f, 0.f}}, &collider, false, false, false, false, 0, 0, 0, 0});
}

void PhysicsWorld::remove(Collider2D& collider, bool tell) {
    if (tell) catchUp(); // its exits go to every side that can hear them now
    collider.release();
    collider.world_ = nullptr;
    std::erase(colliders_, &collider);
    std::erase_if(boxes_, [&](const BoxEntry& e) {
        if (e.collider != &collider) return false;
        quietCount_ -= e.quiet;
        return true;
    });
    endPairsOf(collider.serial_, tell);
    if (tell) deliver();
}

// Finds the collider's pairs through the two sorted indexes, so that taking one out costs
// its own pairs and not all of them (800 goo on one spot die one after another).
void PhysicsWorld::endPairsOf(std::uint32_t serial, bool tell) {
    const auto end = [&](Pair& p) {
        if (!p.a) return;
        if (tell) queue(p, false);
        p.a = p.b = nullptr;
    };
    // Its pairs with lower serials first, then those with higher ones: the order of the keys.
    sortBySecond();
    const auto second = [this](std::uint32_t index) { return static_cast<std::uint32_t>(pairs_[index].key); };
    auto from = std::lower_bound(bySecond_.begin(), bySecond_.end(), serial,
                                 [&](std::uint32_t index, std::uint32_t s) { return second(index) < s; });
    for (; from != bySecond_.end() && second(*from) == serial; ++from) end(pairs_[*from]);
    const std::uint64_t low = std::uint64_t{serial} << 32;
    auto first = std::lower_bound(pairs_.begin(), pairs_.end(), low, [](const Pair& p, std::uint64_t k) { return p.key < k; });
    for (; first != pairs_.end() && (first->key >> 32) == serial; ++first) end(*first);
}

void PhysicsWorld::add(Rigidbody2D& body) {
    body.createBody(world_);
    applyMass(body);
    bodies_.push_back(&body);
    // Colliders below it may now ride on it instead of on a body further up.
    for (Collider2D* c : colliders_)
        if (isUnder(c->gameObject(), body.gameObject())) c->dirty_ = true;
}

void PhysicsWorld::remove(Rigidbody2D& body) {
    for (Collider2D* c : colliders_)
        if (c->rigidbody_ == &body) c->dropFixtures();
    world_.DestroyBody(body.body_);
    body.body_ = nullptr;
    body.world_ = nullptr;
    std::erase(bodies_, &body);
}

void PhysicsWorld::applyMass(Rigidbody2D& body) {
    // The shapes give the centre of mass and how the mass spreads; the designer gives the mass.
    float areaMass = 0.f, areaInertia = 0.f;
    b2Vec2 moment(0.f, 0.f);
    for (const Collider2D* c : colliders_) {
        if (c->rigidbody_ != &body) continue;
        for (const ColliderShape& s : c->pieces_->shapes) {
            b2MassData unit;
            s.shape->ComputeMass(&unit, 1.f);
            areaMass += unit.mass;
            areaInertia += unit.I;
            moment += unit.mass * unit.center;
        }
    }
    b2MassData data;
    data.mass = body.mass_;
    data.center = areaMass > 0.f ? (1.f / areaMass) * moment : b2Vec2_zero;
    data.I = 0.f;
    if (areaMass > 0.f) {
        float arm = b2Dot(data.center, data.center);
        float aboutCenter = (areaInertia - areaMass * arm) * (body.mass_ / areaMass);
        // Too little to survive Box2D's shift back to the centre: the body does not turn.
        if (aboutCenter > 1e-4f * body.mass_ * arm + 1e-9f) data.I = aboutCenter + body.mass_ * arm;
    }
    // Shapes at the world's extent give moments no float holds: such a body does not turn.
    if (!std::isfinite(data.I) || !data.center.IsValid()) data = {body.mass_, b2Vec2_zero, 0.f};
    data.mass = BoxLimits::heldPositive(data.mass, BoxLimits::kForce);
    body.body_->SetMassData(&data);
    body.massDirty_ = false;
}

void PhysicsWorld::pushTransforms() {
    for (Rigidbody2D* b : bodies_) b->pushTransform();
    for (Collider2D* c : colliders_) c->sync();
    for (Rigidbody2D* b : bodies_)
        if (b->massDirty_) applyMass(*b);
}

void PhysicsWorld::followBodies() {
    for (Collider2D* c : colliders_) c->followBody();
}

void PhysicsWorld::syncTransforms() {
    pushTransforms();
    followBodies();
}

void PhysicsWorld::physicsStep(float step) {
    pushTransforms();
    for (Rigidbody2D* b : bodies_) b->applyStepForce();
    world_.Step(step, kVelocityIterations, kPositionIterations);
    for (Rigidbody2D* b : bodies_) b->writeBack();
    followBodies();
    findPairs();
    comparePairs();
    deliver();
}

void PhysicsWorld::refreshBoxes() {
    extents_.clear();
    quietCount_ = 0;
    for (BoxEntry& e : boxes_) {
        const ColliderPieces& pieces = *e.collider->pieces_;
        e.box = pieces.box;
        e.takesPart = !pieces.shapes.empty();
        e.trigger = e.collider->isTrigger_;
        e.body = reinterpret_cast<std::uintptr_t>(e.collider->rigidbody_);
        if (pieces.shapes.size() == 1 && pieces.shapes[0].core) e.core = *pieces.shapes[0].core;
        const b2Vec2 size = e.box.upperBound - e.box.lowerBound;
        if (e.takesPart && std::isfinite(size.x) && std::isfinite(size.y)) extents_.push_back(std::max(size.x, size.y));
    }
    // Cells the size of a typical box: it covers a few of them, and a cell holds a few boxes.
    cell_ = 1.f;
    if (!extents_.empty()) {
        auto middle = extents_.begin() + static_cast<std::ptrdiff_t>(extents_.size() / 2);
        std::nth_element(extents_.begin(), middle, extents_.end());
        cell_ = std::max(*middle, kSmallestCell);
    }
    const float perCell = 1.f / cell_;
    for (BoxEntry& e : boxes_) {
        const float x0 = std::floor(e.box.lowerBound.x * perCell), y0 = std::floor(e.box.lowerBound.y * perCell);
        const float x1 = std::floor(e.box.upperBound.x * perCell), y1 = std::floor(e.box.upperBound.y * perCell);
        // Boxes past the grid's reach, of no number, or over too many cells go in no cell.
        e.large = !(x0 >= -kGridReach && y0 >= -kGridReach && x1 <= kGridReach && y1 <= kGridReach) ||
                  (x1 - x0 + 1.f) * (y1 - y0 + 1.f) > kMostCellsOfABox;
        e.quiet = false;
        if (e.large) continue;
        e.x0 = static_cast<std::int32_t>(x0), e.y0 = static_cast<std::int32_t>(y0);
        e.x1 = static_cast<std::int32_t>(x1), e.y1 = static_cast<std::int32_t>(y1);
        e.quiet = isQuiet(e);
        quietCount_ += e.quiet;
    }
}

// Nobody hears its contacts, and its one round piece is all a later catch-up needs of it.
bool PhysicsWorld::isQuiet(const BoxEntry& e) const {
    const ColliderPieces& pieces = *e.collider->pieces_;
    return pieces.shapes.size() == 1 && pieces.shapes[0].core && !e.collider->gameObject().hearsTriggers();
}

std::uint32_t PhysicsWorld::bucketOf(std::int32_t x, std::int32_t y) const {
    const std::uint32_t mixed = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    return mixed & static_cast<std::uint32_t>(bucketStart_.size() - 2);
}

// Each box's index goes into the bucket of every cell it covers: a count, then a fill, so
// that every bucket lists its boxes in joining order.
void PhysicsWorld::fillGrid() {
    std::size_t covered = 0;
    for (const BoxEntry& e : boxes_)
        if (e.takesPart && !e.large) covered += static_cast<std::size_t>(e.x1 - e.x0 + 1) * (e.y1 - e.y0 + 1);
    std::size_t buckets = 16;
    while (buckets < 2 * covered) buckets *= 2;
    bucketStart_.assign(buckets + 1, 0);
    const auto eachCell = [this](const BoxEntry& e, auto&& visit) {
        for (std::int32_t y = e.y0; y <= e.y1; ++y)
            for (std::int32_t x = e.x0; x <= e.x1; ++x) visit(bucketOf(x, y));
    };
    for (const BoxEntry& e : boxes_)
        if (e.takesPart && !e.large) eachCell(e, [this](std::uint32_t b) { ++bucketStart_[b + 1]; });
    for (std::size_t b = 1; b <= buckets; ++b) bucketStart_[b] += bucketStart_[b - 1];
    bucketed_.resize(covered);
    slots_.clear();
    std::vector<std::uint32_t>& next = near_; // where each bucket's next box goes, for the fill
    next.assign(bucketStart_.begin(), bucketStart_.end() - 1);
    for (std::uint32_t i = 0; i < boxes_.size(); ++i)
        if (const BoxEntry& e = boxes_[i]; e.takesPart && !e.large)
            eachCell(e, [&](std::uint32_t b) {
                slots_.push_back(next[b]);
                bucketed_[next[b]++] = {e.box, e.x0, e.y0, e.x1, e.y1, i, e.trigger, e.quiet};
            });
}

// Pairs of two quiet boxes are passed over while what the grid holds shows that they cannot
// bring the step to a budget, else counted; once the count could, they are looked for too.
void PhysicsWorld::findPairs() {
    catchUp();
    refreshBoxes();
    fillGrid();
    if (quietCount_ > 0) {
        const std::size_t most = quietPairsAtMost();
        if (most < kMaxPairs && searchPairs(most)) return;
    }
    if (searchPairs(0)) return;
    for (BoxEntry& e : boxes_) e.quiet = false;
    for (Cellmate& c : bucketed_) c.quiet = false;
    quietCount_ = 0;
    searchPairs(0);
}

// Each bucket's quiet boxes, two by two, and the same for every box against the boxes too large
// for the grid: the most quiet pairs there can be, or kMaxPairs when the box tests themselves
// could reach their budget.
std::size_t PhysicsWorld::quietPairsAtMost() const {
    std::size_t pairs = 0, quiet = 0;
    for (std::size_t b = 0; b + 1 < bucketStart_.size(); ++b) {
        const std::size_t n = bucketStart_[b + 1] - bucketStart_[b];
        const auto first = bucketed_.begin() + bucketStart_[b];
        const std::size_t q = static_cast<std::size_t>(std::count_if(first, first + n, [](const Cellmate& c) { return c.quiet; }));
        if (n > 1) pairs += n * (n - 1) / 2;
        if (q > 1) quiet += q * (q - 1) / 2;
    }
    for (const BoxEntry& e : boxes_) pairs += e.takesPart && e.large ? boxes_.size() : 0;
    return pairs > kMaxBoxTests ? kMaxPairs : quiet;
}

bool PhysicsWorld::searchPairs(std::size_t passedOver) {
    found_.clear();
    passQuiet_ = passedOver > 0;
    quietFound_ = passedOver;
    searchAgain_ = false;
    std::size_t tests = 0;
    pairsInGrid(tests);
    const std::size_t ordered = passQuiet_ ? 0 : found_.size();
    pairsOfLarge(tests);
    // Pairs in the grid come in the order of their keys unless quiet ones were passed over;
    // those of large boxes join them here.
    if (found_.size() > ordered)
        std::sort(found_.begin(), found_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    return !searchAgain_;
}

void PhysicsWorld::catchUp() {
    if (quietCount_ == 0 || caughtUpAt_ == scene_.structureVersion()) return;
    caughtUpAt_ = scene_.structureVersion();
    std::vector<Pair> joined;
    for (BoxEntry& woke : boxes_) {
        if (!woke.quiet || !woke.collider->gameObject().hearsTriggers()) continue;
        // Out of the quiet ones first, so that two that woke together make their pair once.
        woke.quiet = false;
        --quietCount_;
        for (const BoxEntry& other : boxes_)
            if (other.quiet && overlappedQuietly(woke, other)) {
                Collider2D* first = woke.collider->serial_ < other.collider->serial_ ? woke.collider : other.collider;
                Collider2D* second = first == woke.collider ? other.collider : woke.collider;
                joined.push_back({(std::uint64_t{first->serial_} << 32) | second->serial_, first, second});
            }
    }
    if (joined.empty()) return;
    const auto byKey = [](const Pair& x, const Pair& y) { return x.key < y.key; };
    std::sort(joined.begin(), joined.end(), byKey);
    std::vector<Pair> merged;
    merged.reserve(pairs_.size() + joined.size());
    std::merge(pairs_.begin(), pairs_.end(), joined.begin(), joined.end(), std::back_inserter(merged), byKey);
    pairs_.swap(merged);
    bySecondStale_ = true;
}

// What testPair found of two quiet boxes at the last step, from what their entries kept.
bool PhysicsWorld::overlappedQuietly(const BoxEntry& a, const BoxEntry& b) const {
    if (!(a.trigger || b.trigger) || &a.collider->gameObject() == &b.collider->gameObject() ||
        (a.body != 0 && a.body == b.body) || !b2TestOverlap(a.box, b.box))
        return false;
    const bool aTests = a.trigger && (!b.trigger || a.collider->serial_ < b.collider->serial_);
    return aTests ? a.core.overlaps(b.core) : b.core.overlaps(a.core);
}

// Box by box in joining order, the later boxes that share a cell with it, each pair seen in
// one cell only (the lowest corner of the cells both cover): pairs come in key order. Pairs
// of two quiet boxes are only counted, towards the budgets, or passed over: then a quiet box
// looks for nothing and the others look for their quiet partners among the earlier boxes too.
void PhysicsWorld::pairsInGrid(std::size_t& tests) {
    std::size_t slot = 0; // the box's own place in the bucket of its next cell
    for (std::uint32_t i = 0; i < boxes_.size() && withinBudget(tests); ++i) {
        const BoxEntry& a = boxes_[i];
        if (!a.takesPart || a.large) continue;
        if (passQuiet_ && a.quiet) {
            slot += static_cast<std::size_t>(a.x1 - a.x0 + 1) * (a.y1 - a.y0 + 1);
            continue;
        }
        std::size_t count = 0, quiet = 0;
        for (std::int32_t y = a.y0; y <= a.y1; ++y)
            for (std::int32_t x = a.x0; x <= a.x1; ++x) {
                // The later boxes of the bucket follow the box's own place in it.
                const std::uint32_t bucket = bucketOf(x, y);
                auto at = bucketed_.begin() + (passQuiet_ ? bucketStart_[bucket] : slots_[slot] + 1);
                const auto end = bucketed_.begin() + bucketStart_[bucket + 1];
                ++slot;
                if (near_.size() < count + static_cast<std::size_t>(end - at)) near_.resize(2 * (count + (end - at)));
                // Without branches: which later boxes pass is as good as random. Two cells of
                // one box can share a bucket: its entries there follow each other, and only the
                // first counts (the box's own further entries included).
                std::uint32_t previous = i;
                for (; at != end; ++at) {
                    const Cellmate& b = *at;
                    const unsigned here = unsigned{std::max(a.x0, b.x0) == x} & unsigned{std::max(a.y0, b.y0) == y} &
                                          unsigned{b.x1 >= x} & unsigned{b.y1 >= y};
                    const unsigned touch =
                        unsigned{a.box.lowerBound.x <= b.box.upperBound.x} & unsigned{b.box.lowerBound.x <= a.box.upperBound.x} &
                        unsigned{a.box.lowerBound.y <= b.box.upperBound.y} & unsigned{b.box.lowerBound.y <= a.box.upperBound.y};
                    const unsigned pair = here & touch & (unsigned{a.trigger} | unsigned{b.trigger}) & unsigned{b.index != previous} &
                                          (unsigned{b.index > i} | unsigned{passQuiet_ && b.quiet});
                    const unsigned bothQuiet = unsigned{a.quiet} & unsigned{b.quiet};
                    near_[count] = b.index;
                    count += pair & (bothQuiet ^ 1u);
                    quiet += pair & bothQuiet;
                    previous = b.index;
                }
            }
        tests += quiet;
        quietFound_ += quiet;
        const auto found = near_.begin() + static_cast<std::ptrdiff_t>(count);
        std::sort(near_.begin(), found);
        for (auto j = near_.begin(); j != found; ++j) {
            if (!withinBudget(++tests)) return;
            testPair(*a.collider, *boxes_[*j].collider);
        }
    }
}

// Boxes too large for the grid are tested against every other box.
void PhysicsWorld::pairsOfLarge(std::size_t& tests) {
    for (std::uint32_t i = 0; i < boxes_.size() && withinBudget(tests); ++i) {
        const BoxEntry& a = boxes_[i];
        if (!a.takesPart || !a.large) continue;
        for (std::uint32_t j = 0; j < boxes_.size(); ++j) {
            const BoxEntry& b = boxes_[j];
            // A pair of two large boxes is tested once, from the earlier one.
            if (j == i || !b.takesPart || (b.large && j < i) || !(a.trigger || b.trigger)) continue;
            if (!withinBudget(++tests)) return;
            if (b2TestOverlap(a.box, b.box)) testPair(*a.collider, *b.collider);
        }
    }
}

// Past the budget, the touching pairs found so far are the step's; the rest go untold.
bool PhysicsWorld::withinBudget(std::size_t tests) {
    // Each quiet pair counts as a touching one: while the sum stays below, so does the count
    // with them found.
    if (tests <= kMaxBoxTests && found_.size() + quietFound_ < kMaxPairs) return true;
    if (quietFound_ > 0) {
        searchAgain_ = true;
        return false;
    }
    if (!pairsTold_)
        Log::write("scene " + scene_.name() + ": more than " + std::to_string(kMaxPairs) + " touching pairs or " +
                   std::to_string(kMaxBoxTests) + " box tests in one step; the rest are not told");
    pairsTold_ = true;
    return false;
}

void PhysicsWorld::testPair(Collider2D& a, Collider2D& b) {
    if (a.separateFrom(b)) return;
    // The test runs from the trigger's side, from the one that joined first when both are.
    bool aTests = a.isTrigger_ && (!b.isTrigger_ || a.serial_ < b.serial_);
    Collider2D& self = aTests ? a : b;
    const Collider2D& other = aTests ? b : a;
    for (const ColliderShape& piece : other.pieces_->shapes) {
        if (!self.overlaps(piece)) continue;
        Collider2D* first = a.serial_ < b.serial_ ? &a : &b;
        Collider2D* second = first == &a ? &b : &a;
        found_.push_back({(std::uint64_t{first->serial_} << 32) | second->serial_, first, second});
        return;
    }
}

void PhysicsWorld::comparePairs() {
    size_t i = 0, j = 0;
    while (i < pairs_.size() || j < found_.size()) {
        if (i < pairs_.size() && !pairs_[i].a) {
            ++i; // ended already, when one side was taken out
        } else if (j == found_.size() || (i < pairs_.size() && pairs_[i].key < found_[j].key)) {
            queue(pairs_[i++], false);
        } else if (i == pairs_.size() || found_[j].key < pairs_[i].key) {
            queue(found_[j++], true);
        } else {
            ++i;
            ++j;
        }
    }
    pairs_.swap(found_);
    bySecondStale_ = true;
}

void PhysicsWorld::sortBySecond() {
    // Made only when a collider goes, and then kept for the rest of the step.
    if (!bySecondStale_) return;
    bySecond_.resize(pairs_.size());
    for (std::uint32_t k = 0; k < bySecond_.size(); ++k) bySecond_[k] = k;
    std::stable_sort(bySecond_.begin(), bySecond_.end(), [this](std::uint32_t x, std::uint32_t y) {
        return static_cast<std::uint32_t>(pairs_[x].key) < static_cast<std::uint32_t>(pairs_[y].key);
    });
    bySecondStale_ = false;
}

void PhysicsWorld::queue(const Pair& pair, bool enter) {
    contacts_.push_back({pair.a, pair.b, enter});
    contacts_.push_back({pair.b, pair.a, enter});
}

void PhysicsWorld::deliver() {
    if (delivering_) return; // the outer call reaches what was queued meanwhile
    delivering_ = true;
    for (size_t i = 0; i < contacts_.size(); ++i) {
        Collider2D* self = contacts_[i].self.get();
        Collider2D* other = contacts_[i].other.get();
        bool enter = contacts_[i].enter;
        if (!self || !other) continue;
        GameObject& object = self->gameObject();
        if (object.destroyed() || !object.activeInHierarchy()) continue;
        // Every component hears it, a disabled one too.
        for (Component* c : object.components()) {
            if (enter) c->OnTriggerEnter2D(*other);
            else c->OnTriggerExit2D(*other);
        }
    }
    contacts_.clear();
    delivering_ = false;
}

bool PhysicsWorld::containsPoint(const ColliderShape& piece, b2Vec2 p) {
    // A point is a circle of no size; this also honours the rounded edge of a capsule's
    // piece, which the shapes' own point tests ignore.
    b2CircleShape dot;
    dot.m_radius = 0.f;
    b2Transform at(p, b2Rot(0.f));
    return b2TestOverlap(piece.shape.get(), 0, &dot, 0, piece.owner->pieces_->xf, at);
}

Collider2D* PhysicsWorld::overlapPoint(Vec2 point) {
    return overlapPoint(point, [](const Collider2D&) { return true; });
}

Collider2D* PhysicsWorld::overlapPoint(Vec2 point, const std::function<bool(const Collider2D&)>& counts) {
    syncTransforms();
    hits_.clear();
    b2Vec2 p(point.x, point.y);
    // The shape test counts a point a hair's breadth outside the shape as on it.
    b2AABB at;
    at.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
    at.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
    for (Collider2D* c : colliders_) {
        if (!counts(*c)) continue;
        for (const ColliderShape& piece : c->pieces_->shapes)
            if (b2TestOverlap(piece.box, at) && containsPoint(piece, p)) {
                hits_.push_back(c);
                break;
            }
    }

    Collider2D* best = nullptr;
    float bestZ = 0.f;
    for (Collider2D* hit : hits_) {
        float z = hit->transform().position().z;
        if (!best || z < bestZ || (z == bestZ && comesFirst(*hit, *best))) {
            best = hit;
            bestZ = z;
        }
    }
    return best;
}

bool PhysicsWorld::comesFirst(const Collider2D& a, const Collider2D& b) const {
    for (const Component* c : scene_.allComponents()) {
        if (c == &a) return true;
        if (c == &b) return false;
    }
    return false;
}

} // namespace eng
