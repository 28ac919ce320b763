#pragma once
#include <coroutine>
#include <cstdint>
#include <utility>

namespace eng {

class Scheduler;
class Component;

// What a suspended routine waits for.
struct Wait {
    enum class Kind { None, Seconds, Frame, PhysicsStep, Routine };
    Kind kind = Kind::None;
    double until = 0.0;        // game time, for Seconds
    long frame = 0;            // frame the wait began in
    std::uint64_t pass = 0;    // scheduler pass the wait began in
    std::uint64_t routine = 0; // routine id, for Routine
};

// Awaitables of a routine: co_await seconds(0.3f), nextFrame(), physicsStep().
struct WaitSeconds { float seconds; };
struct WaitFrame {};
struct WaitPhysicsStep {};
inline WaitSeconds seconds(float s) { return {s}; }
inline WaitFrame nextFrame() { return {}; }
inline WaitPhysicsStep physicsStep() { return {}; }

// Names a started routine, to stop it or wait for it.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// A timed routine: a coroutine that spans frames, started by a component with
// startRoutine() and ended with its owner. Written as a member returning Routine:
//   Routine GameMaster::closing() { trigger(); co_await seconds(0.5f); load(); }
class Routine {
public:
    struct promise_type;
    using handle_type = std::coroutine_handle<promise_type>;

    // A waiter that never suspends when its condition already holds.
    struct Suspend {
        promise_type& promise;
        Wait wait;
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(handle_type) noexcept { promise.wait = wait; }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Wait wait;
        Scheduler* scheduler = nullptr;
        Component* owner = nullptr;

        Routine get_return_object() { return Routine(handle_type::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Suspend await_transform(WaitSeconds w);
        Suspend await_transform(WaitFrame);
        Suspend await_transform(WaitPhysicsStep);
        // Starts the inner routine at once and waits until it ends.
        Suspend await_transform(Routine&& inner);
        // Waits until an already started routine ends.
        Suspend await_transform(RoutineHandle started);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Hands the coroutine over to the scheduler that runs it.
    handle_type release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    explicit Routine(handle_type h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    handle_type handle_{};
};

} // namespace eng
