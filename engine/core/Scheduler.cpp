/*
 * Keeps coroutines and timers in two lists and moves them on at two points of the frame. A routine
 * runs at once up to its first wait; later afterPhysicsStep() takes up the step waits, and
 * afterUpdate() the other kinds and then the timers. Stopping a routine or losing its owner only
 * makes the entry count as gone. sweep() frees such entries at the end of a pass, so indexes stay
 * valid while routines run.
 */
#include "engine/core/Scheduler.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Time.hpp"

#include <algorithm>

namespace eng {

Scheduler::~Scheduler() {
    for (auto& e : routines_)
        if (e->coroutine) e->coroutine.destroy();
}

// Stamps the current frame and pass, which later tell an old wait from one made just now; `until`
// and `routine` are not filled here.
Wait Scheduler::makeWait(Wait::Kind kind) const {
    Wait w;
    w.kind = kind;
    w.frame = Time::frameCount();
    w.pass = pass_;
    return w;
}

RoutineHandle Scheduler::start(Routine routine, Component* owner) {
    if (!routine.valid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->coroutine = routine.release();
    entry->owner = owner;
    // Remembered separately, because a handle that has become null could not tell a destroyed
    // owner from a routine that never had one.
    entry->hasOwner = owner != nullptr;
    entry->coroutine.promise().scheduler = this;
    entry->coroutine.promise().owner = owner;
    Entry& e = *entry;
    // The list holds pointers, so `e` stays valid when the routine starts others and the vector
    // grows.
    routines_.push_back(std::move(entry));
    resume(e);
    return {e.id};
}

void Scheduler::resume(Entry& e) {
    // Resumes can nest, as a routine may start another, so the outer id is put back afterwards.
    std::uint64_t outer = running_;
    running_ = e.id;
    e.coroutine.promise().wait = {};
    e.coroutine.resume();
    running_ = outer;
    if (e.coroutine.done()) resumeWaitersOf(e.id);
}

void Scheduler::resumeWaitersOf(std::uint64_t finished) {
    // Whoever waits for a routine goes on the moment it ends, in the same frame.
    for (size_t i = 0; i < routines_.size(); ++i) {
        Entry& w = *routines_[i];
        if (ownerGone(w) || w.coroutine.done()) continue;
        const Wait& wait = w.coroutine.promise().wait;
        if (wait.kind == Wait::Kind::Routine && wait.routine == finished) resume(w);
    }
}

// Only marks the entry: a routine that stops itself runs on to its next suspension, and sweep()
// frees it later.
void Scheduler::stop(RoutineHandle handle) {
    for (auto& e : routines_)
        if (e->id == handle.id) e->cancelled = true;
}

// Timers of the component are not affected.
void Scheduler::stopAll(const Component* owner) {
    for (auto& e : routines_)
        if (e->hasOwner && e->owner.get() == owner) e->cancelled = true;
}

bool Scheduler::isRunning(RoutineHandle handle) const {
    for (const auto& e : routines_)
        if (e->id == handle.id) return !ownerGone(*e) && !e->coroutine.done();
    return false;
}

void Scheduler::invoke(Component* owner, float delay, std::function<void()> action) {
    timers_.push_back({owner, owner != nullptr, Time::time() + delay, Time::frameCount(), 0.f, std::move(action)});
}

void Scheduler::every(Component* owner, float period, std::function<void()> action) {
    timers_.push_back({owner, owner != nullptr, Time::time() + period, Time::frameCount(), period, std::move(action)});
}

bool Scheduler::ready(const Entry& e) const {
    const Wait& w = e.coroutine.promise().wait;
    switch (w.kind) {
    case Wait::Kind::PhysicsStep: return false;
    // A wait made in frame 10 ends in frame 11 at the earliest.
    case Wait::Kind::Frame: return Time::frameCount() > w.frame;
    case Wait::Kind::Seconds: return Time::frameCount() > w.frame && Time::time() >= w.until;
    // Also true for a routine that was stopped or already swept, so its waiters do not hang.
    case Wait::Kind::Routine: return !isRunning({w.routine});
    case Wait::Kind::None: return false;
    }
    return false;
}

void Scheduler::afterPhysicsStep() {
    ++pass_;
    for (size_t i = 0, n = routines_.size(); i < n; ++i) {
        Entry& e = *routines_[i];
        if (ownerGone(e) || e.coroutine.done()) continue;
        const Wait& w = e.coroutine.promise().wait;
        // A routine that waits again during pass 7 records 7, and 7 < 7 fails, so it cannot run
        // twice for one step.
        if (w.kind == Wait::Kind::PhysicsStep && w.pass < pass_) resume(e);
    }
    sweep();
}

void Scheduler::afterUpdate() {
    ++pass_;
    for (size_t i = 0, n = routines_.size(); i < n; ++i) {
        Entry& e = *routines_[i];
        if (ownerGone(e) || e.coroutine.done()) continue;
        if (ready(e)) resume(e);
    }
    runTimers();
    sweep();
}

void Scheduler::runTimers() {
    // The count is fixed up front, so timers added by an action are first looked at in a later
    // frame.
    for (size_t i = 0, n = timers_.size(); i < n; ++i) {
        Timed& t = timers_[i];
        if (t.done || (t.hasOwner && !t.owner)) {
            t.done = true;
            continue;
        }
        if (Time::frameCount() <= t.frame || Time::time() < t.at) continue;
        if (t.period > 0.f) {
            // Advances from the due time, not from now, so lateness does not add up: period 0.5,
            // due at 10.5 and run at 11.2 gives 11.0, which is due again next frame.
            t.at += t.period;
        } else {
            t.done = true;
        }
        auto action = t.action; // the call may add timers and move the vector
        action();
    }
}

void Scheduler::sweep() {
    std::erase_if(routines_, [this](const std::unique_ptr<Entry>& e) {
        bool finished = ownerGone(*e) || e->coroutine.done();
        // The running routine is kept, because destroying a coroutine that is not suspended is
        // undefined behaviour.
        if (!finished || e->id == running_) return false;
        e->coroutine.destroy();
        return true;
    });
    std::erase_if(timers_, [](const Timed& t) { return t.done || (t.hasOwner && !t.owner); });
}

} // namespace eng
