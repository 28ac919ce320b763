/*
 * Turns each co_await in a routine into a Wait record, which Suspend stores in the promise when
 * the routine pauses. The promise's scheduler must be set before the body reaches its first
 * co_await; the initial suspend leaves time for that.
 */
#include "engine/core/Routine.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Scheduler.hpp"
#include "engine/core/Time.hpp"

#include <exception>

namespace eng {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown only to learn its type. The error ends here, so it stops this routine and not
        // the code resuming it.
        throw;
    } catch (const std::exception& e) {
        Log::write(std::string("routine stopped by an error: ") + e.what());
    } catch (...) {
        Log::write("routine stopped by an unknown error");
    }
}

Routine::Suspend Routine::promise_type::await_transform(WaitSeconds delay) {
    Wait w = scheduler->makeWait(Wait::Kind::Seconds);
    // An absolute game time: seconds(0.5f) at time 10 waits until 10.5.
    w.until = Time::time() + static_cast<double>(delay.seconds);
    return {*this, w};
}

Routine::Suspend Routine::promise_type::await_transform(WaitFrame) {
    return {*this, scheduler->makeWait(Wait::Kind::Frame)};
}

Routine::Suspend Routine::promise_type::await_transform(WaitPhysicsStep) {
    return {*this, scheduler->makeWait(Wait::Kind::PhysicsStep)};
}

Routine::Suspend Routine::promise_type::await_transform(Routine&& inner) {
    return await_transform(scheduler->start(std::move(inner), owner));
}

Routine::Suspend Routine::promise_type::await_transform(RoutineHandle started) {
    Wait w = scheduler->makeWait(Wait::Kind::Routine);
    w.routine = started.id;
    // If that routine has already ended, ready is true and the caller goes on without suspending.
    return {*this, w, !scheduler->isRunning(started)};
}

} // namespace eng
