#pragma once
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace eng {

class Component;

// Runs a scene's timed routines, delayed calls and periodic timers. Everything it holds
// belongs to a component and ends when that component is destroyed.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Starts a routine: it runs at once up to its first wait.
    RoutineHandle start(Routine routine, Component* owner);
    // Stops a routine; safe from inside the routine itself.
    void stop(RoutineHandle handle);
    // Stops every routine of a component (its object was deactivated).
    void stopAll(const Component* owner);
    bool isRunning(RoutineHandle handle) const;

    // Calls `action` once after `delay` game seconds.
    void invoke(Component* owner, float delay, std::function<void()> action);
    // Calls `action` every `period` game seconds, at most once a frame, for the owner's life.
    void every(Component* owner, float period, std::function<void()> action);

    // Frame step 3, after each physics step: resumes routines waiting for a step.
    void afterPhysicsStep();
    // Frame step 5: routines waiting for a frame, for game seconds or for another routine;
    // delayed calls; periodic timers.
    void afterUpdate();

    // Builds the wait record for the current moment.
    Wait makeWait(Wait::Kind kind) const;

private:
    struct Entry {
        std::uint64_t id = 0;
        Routine::handle_type coroutine;
        Handle<Component> owner;
        bool hasOwner = false;
        bool cancelled = false;
    };
    struct Timed {
        Handle<Component> owner;
        bool hasOwner = false;
        double at = 0.0;
        long frame = 0;
        float period = 0.f; // 0 for a one-off delayed call
        std::function<void()> action;
        bool done = false;
    };

    bool ownerGone(const Entry& e) const { return e.cancelled || (e.hasOwner && !e.owner); }
    bool ready(const Entry& e) const;
    void resume(Entry& e);
    void resumeWaitersOf(std::uint64_t finished);
    void runTimers();
    void sweep();

    std::vector<std::unique_ptr<Entry>> routines_;
    std::vector<Timed> timers_;
    std::uint64_t nextId_ = 1;
    std::uint64_t pass_ = 0;
    std::uint64_t running_ = 0;
};

} // namespace eng
