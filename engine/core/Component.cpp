#include "engine/core/Component.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"

#include <typeindex>
#include <unordered_map>

namespace eng {
namespace {
TypeLookup g_lookup;
} // namespace

void Component::installTypeLookup(const TypeLookup& lookup) { g_lookup = lookup; }

void Component::stampType() {
    if (!type_ && g_lookup.recordOf) type_ = g_lookup.recordOf(*this);
    kind_ = kindOf(*this);
}

void Component::leftAlone(Hook hook) const {
    if (kind_ == kNoKind) return;
    if (hooksLeftAlone_.size() <= kind_) hooksLeftAlone_.resize(kind_ + 1, 0);
    if (hooksLeftAlone_[kind_] & hook) return;
    hooksLeftAlone_[kind_] |= hook;
    ++hooksLeftSeen_;
}

void Component::FixedUpdate() { leftAlone(FixedUpdateHook); }
void Component::Update() { leftAlone(UpdateHook); }
void Component::LateUpdate() { leftAlone(LateUpdateHook); }
void Component::OnGUI() { leftAlone(OnGUIHook); }
void Component::OnTriggerEnter2D(Collider2D&) { leftAlone(TriggerEnterHook); }
void Component::OnTriggerExit2D(Collider2D&) { leftAlone(TriggerExitHook); }
void Component::advance(float) { leftAlone(AdvanceHook); }

unsigned Component::kindOf(const Component& component) {
    static std::unordered_map<std::type_index, unsigned> kinds;
    return kinds.try_emplace(std::type_index(typeid(component)), static_cast<unsigned>(kinds.size())).first->second;
}

Transform& Component::transform() const { return owner_->transform(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    owner_->scene().syncComponent(*this);
}

const std::string& Component::typeName() const {
    static const std::string unnamed;
    return type_ && g_lookup.name ? g_lookup.name(*type_) : unnamed;
}

RoutineHandle Component::startRoutine(Routine routine) {
    // Only the object's state counts here: a disabled component on an active object can still
    // start a routine.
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
