#pragma once
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

class GameObject;
class Transform;
class Collider2D;
class TypeInfo;
class Component;

// What core asks of a component's type record, which the component registry fills in and
// installs: the type's name, the call of an operation without argument found by name
// (empty when there is none), and the record of a freshly made component's type.
struct TypeLookup {
    const std::string& (*name)(const TypeInfo& type) = nullptr;
    std::function<void(Component&)> (*operation)(const TypeInfo& type, const std::string& name) = nullptr;
    const TypeInfo* (*recordOf)(const Component& component) = nullptr;
};

// A behaviour attached to an object. The engine calls the hooks below at the moments of
// the frame described in Engine; a disabled component gets no frame hooks but still
// hears trigger contacts.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy. Like `getComponent` below,
    // it names the object's type through `Object`: a source that calls it includes GameObject.hpp.
    template <class Object = GameObject>
    bool isActiveAndEnabled() const {
        return enabled_ && static_cast<const Object*>(owner_)->activeInHierarchy();
    }
    // The registered type of this component, or nullptr for an unregistered one.
    const TypeInfo* typeInfo() const { return type_; }
    // The registered name ("SpriteRenderer", "GameMaster"), or "" when unregistered.
    const std::string& typeName() const;
    Lifetime& lifetime() { return lifetime_; }
    const Lifetime& lifetime() const { return lifetime_; }

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The frame hooks below do nothing unless overridden; the first call of a default notes
    // that the component's class leaves it alone, and the frame loop calls it no more.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDestroy() {}
    // Likewise the trigger hooks: contacts between objects none of whose classes hear them
    // need not be looked for.
    virtual void OnTriggerEnter2D(Collider2D& other);
    virtual void OnTriggerExit2D(Collider2D& other);
    virtual void OnGUI();
    // Engine systems that advance after the frame's routines (animators) hook in here.
    virtual void advance(float deltaTime);

    // The object's first component of type T. This header leaves GameObject incomplete, so
    // that editing it rebuilds only the sources that use it: the object's type is named
    // through `Object`, and a source that calls this includes GameObject.hpp or fails to build.
    template <class T, class Object = GameObject>
    T* getComponent() const {
        return static_cast<const Object*>(owner_)->template getComponent<T>();
    }
    // The component as a T, or nullptr. Whether a class is a T is asked of dynamic_cast
    // once a class, then remembered by its kind.
    template <class T>
    static T* as(Component* component);

    // Starts a timed routine owned by this component.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();
    // Calls `action` after `delay` game seconds.
    void invoke(float delay, std::function<void()> action);
    // Calls one of this component's bindable operations by name after `delay` game seconds.
    void invoke(const std::string& operation, float delay);
    // Calls `action` every `period` game seconds for as long as this component lives.
    void every(float period, std::function<void()> action);

    // The type records' lookup; until one is installed, every component is unregistered.
    static void installTypeLookup(const TypeLookup& lookup);

private:
    friend class GameObject;
    friend class Scene;
    friend class ComponentRegistry;

    // The frame hooks a class may leave as they are.
    enum Hook : unsigned char {
        FixedUpdateHook = 1,
        UpdateHook = 2,
        LateUpdateHook = 4,
        OnGUIHook = 8,
        AdvanceHook = 16,
        TriggerEnterHook = 32,
        TriggerExitHook = 64
    };
    // False once the default of `hook` ran for this component's class.
    bool mayHave(Hook hook) const { return kind_ >= hooksLeftAlone_.size() || !(hooksLeftAlone_[kind_] & hook); }
    void leftAlone(Hook hook) const;
    // By component kind: the frame hooks that class was seen to leave as they are.
    static inline std::vector<unsigned char> hooksLeftAlone_;
    // Rises each time a class is seen to leave one more hook alone.
    static unsigned long hooksLeftSeen() { return hooksLeftSeen_; }
    static inline unsigned long hooksLeftSeen_ = 0;

    // Notes this component's class when it joins an object: its type record, taken from the
    // lookup, and its kind.
    void stampType();
    // A small number for each component class met in the run, given in the order they are
    // met: per-type lists remember by it which classes are theirs.
    static unsigned kindOf(const Component& component);

    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    static constexpr unsigned kNoKind = ~0u;
    unsigned kind_ = kNoKind; // until it joins an object
    Lifetime lifetime_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;     // OnEnable called and OnDisable not since
    bool started_ = false;
    bool destroyed_ = false; // marked for destruction at the end of the frame
};

template <class T>
T* Component::as(Component* component) {
    if (component->kind_ == kNoKind) return dynamic_cast<T*>(component);
    // By kind: 0 not met yet, 1 a T, -1 not a T.
    static std::vector<signed char> verdicts;
    if (verdicts.size() <= component->kind_) verdicts.resize(component->kind_ + 1, 0);
    signed char& verdict = verdicts[component->kind_];
    if (verdict == 0) verdict = dynamic_cast<T*>(component) ? 1 : -1;
    if (verdict < 0) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(component);
    else return dynamic_cast<T*>(component);
}

// The first component of `object` that `matches` accepts, or nullptr: the search by type for
// code that sees the object only as declared.
Component* findComponent(const GameObject& object, bool (*matches)(Component&));

} // namespace eng
