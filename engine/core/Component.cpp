#include "engine/core/Component.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"

namespace eng {
namespace {
TypeLookup g_lookup;
} // namespace

void Component::installTypeLookup(const TypeLookup& lookup) { g_lookup = lookup; }

void Component::stampType() {
    if (!type_ && g_lookup.recordOf) type_ = g_lookup.recordOf(*this);
}

Transform& Component::transform() const { return owner_->transform(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    owner_->scene().syncComponent(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

const std::string& Component::typeName() const {
    static const std::string unnamed;
    return type_ && g_lookup.name ? g_lookup.name(*type_) : unnamed;
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!owner_->activeInHierarchy()) {
        Log::write("routine not started: " + owner_->name() + " is inactive");
        return {};
    }
    return owner_->scene().scheduler().start(std::move(routine), this);
}

void Component::stopRoutine(RoutineHandle handle) { owner_->scene().scheduler().stop(handle); }

void Component::stopAllRoutines() { owner_->scene().scheduler().stopAll(this); }

void Component::invoke(float delay, std::function<void()> action) {
    owner_->scene().scheduler().invoke(this, delay, std::move(action));
}

void Component::invoke(const std::string& operation, float delay) {
    std::function<void(Component&)> call =
        type_ && g_lookup.operation ? g_lookup.operation(*type_, operation) : std::function<void(Component&)>{};
    if (!call) {
        Log::write("no operation " + operation + " on " + typeName());
        return;
    }
    invoke(delay, [this, call = std::move(call)] { call(*this); });
}

void Component::every(float period, std::function<void()> action) {
    owner_->scene().scheduler().every(this, period, std::move(action));
}

} // namespace eng
