#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Scene;

// Editor-style flags; an object with any of them is skipped by the inactive-inclusive search.
enum HideFlags : unsigned {
    HideNone = 0,
    HideInHierarchy = 1,
    DontSave = 2,
    NotEditable = 4,
};

// An object of a scene: a name, one tag, an active flag, a transform, an ordered list of
// components and an ordered list of children.
class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(const std::string& tag) const { return tag_ == tag; }
    unsigned hideFlags() const { return hideFlags_; }
    // A number told to no other object of this run, in the order objects were made.
    long instanceId() const { return instanceId_; }
    void setHideFlags(unsigned flags) { hideFlags_ = flags; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active, in a running scene.
    bool activeInHierarchy() const { return activeKnown_ ? activeInHierarchy_ : learnActive(); }
    // Activating calls Awake (first time) and OnEnable; deactivating calls OnDisable and
    // stops the components' routines.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    GameObject* parent() const { return parent_; }
    std::vector<GameObject*> children() const;
    // Moves this object under another (nullptr: the scene root), keeping its world position.
    void setParent(GameObject* parent, bool worldPositionStays = true);
    // The direct child with this name, or a '/'-separated path of child names; any state.
    GameObject* findChild(const std::string& path) const;
    // The path of names from the scene root ("Canvas/GameWinPanel/NextButton").
    std::string path() const;
    // True while the object is being torn down at the end of a frame.
    bool destroyed() const { return destroyed_; }

    Lifetime& lifetime() { return lifetime_; }
    const Lifetime& lifetime() const { return lifetime_; }

    // Components in order.
    std::vector<Component*> components() const;
    // False once every component's class was seen to leave both trigger hooks alone.
    bool hearsTriggers() const;
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // This object first, then its children depth-first; inactive children only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // This object first, then each ancestor.
    template <class T>
    T* getComponentInParent() const;

    // Attaches a component; it wakes at once when the object is active.
    Component& addComponent(std::unique_ptr<Component> component);
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        return static_cast<T&>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // Visits this object and its descendants, parents before children.
    template <class F>
    void forEachInHierarchy(F&& visit, bool includeInactive = true);

    // The scene side: adopt a child, give one up.
    GameObject& adoptChild(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> releaseChild(GameObject& child);
    // Removes a destroyed component from the list.
    void removeComponent(Component& component);

private:
    friend class Scene;
    friend class Transform; // forgets kept matrices down the tree

    // Drops what is kept of the place in the tree (active state, world matrices) for this
    // object and its descendants: it moved to another parent.
    void movedInTree();
    void forgetActive();
    bool learnActive() const;

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    unsigned hideFlags_ = HideNone;
    long instanceId_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    // activeInHierarchy, kept until this object or an ancestor is switched or moved; a known
    // answer always has a known parent answer, so forgetting stops at the first one forgotten.
    mutable bool activeKnown_ = false;
    mutable bool activeInHierarchy_ = false;
    GameObject* parent_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    Lifetime lifetime_;
};

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_)
        if (T* t = Component::as<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (T* t = Component::as<T>(c.get())) out.push_back(t);
    return out;
}

template <class F>
void GameObject::forEachInHierarchy(F&& visit, bool includeInactive) {
    if (!includeInactive && !activeSelf_) return;
    visit(*this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->forEachInHierarchy(visit, includeInactive);
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (includeInactive || activeInHierarchy())
        if (T* t = getComponent<T>()) return t;
    for (const auto& child : children_) {
        if (!includeInactive && !child->activeSelf_) continue;
        if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    const_cast<GameObject*>(this)->forEachInHierarchy(
        [&out](GameObject& o) {
            for (T* t : o.getComponents<T>()) out.push_back(t);
        },
        includeInactive);
    return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

} // namespace eng
