#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Scheduler.hpp"
#include "engine/core/SceneSystem.hpp"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace eng {

// A loaded scene: its root objects in order, the routines of its components and its
// per-scene systems. Discarding the scene discards all of them.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    // Unique for every scene made during the run (a reloaded level gets a new one).
    unsigned long id() const { return id_; }

    // Creates an active object at the root or under `parent`.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    std::vector<GameObject*> roots() const;
    GameObject& adoptRoot(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> releaseRoot(GameObject& root);

    // While held, new objects do not wake; releasing wakes everything built meanwhile,
    // so that Awake always sees a complete tree with its references set.
    void holdActivation() { ++hold_; }
    // Wakes every root object.
    void releaseActivation();
    // Wakes only the object built while held (an instantiated template).
    void releaseActivation(GameObject& built);

    // Active objects only, first match in scene order; a '/' in the name makes it a path.
    GameObject* find(const std::string& name) const;
    // The first active object with this tag, in scene order.
    GameObject* findWithTag(const std::string& tag) const;
    // Every active object with this tag, in scene order.
    std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
    // The first object with this tag, active or not, skipping objects with hide flags.
    GameObject* findWithTagIncludingInactive(const std::string& tag) const;
    // The object at this path from the scene root, in any state.
    GameObject* findByPath(const std::string& path) const;
    // Every component of this type, in scene order.
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
    // Every component of this type, in scene order, whatever its state. The list is kept
    // until components or objects are added, removed or moved in the tree; it stays valid
    // until then.
    template <class T>
    const std::vector<T*>& componentsOfType() const;

    // Requests destruction at the end of the frame, or `delay` game seconds later.
    void destroy(GameObject& object, float delay = 0.f);
    void destroy(Component& component);

    Scheduler& scheduler() { return scheduler_; }

    // A per-scene system, created on first use.
    template <class T>
    T& system();
    template <class T>
    T* findSystem() const;
    // Every system, in the order they were created.
    std::vector<SceneSystem*> systems() const { return systemOrder_; }

    // The frame steps (see Engine): each calls one hook on every live component.
    void runStart();
    void runFixedUpdate();
    void runUpdate();
    void runAdvance(float deltaTime);
    void runLateUpdate();
    void runOnGUI();
    // Destroys what was marked and whose time has come.
    void destroyMarked();
    // Tears every object down with its OnDisable and OnDestroy (the scene is unloading).
    void unload();

    // Every component in scene order (objects depth-first, components in order).
    std::vector<Component*> allComponents() const;

    // Bookkeeping called by objects and components.
    void syncActivation(GameObject& root);
    void syncComponent(Component& component);
    void structureChanged() {
        dirty_ = true;
        ++structureVersion_;
        ++treeVersion_;
    }
    // Rises whenever objects or components are added, removed, moved in the tree, switched
    // on or off, or retagged; lookups that scan the scene keep their answer while it holds.
    unsigned long structureVersion() const { return structureVersion_; }
    // Objects of this scene that exist now, awake or not.
    std::size_t objectCount() const { return objectCount_; }

private:
    friend class GameObject; // counts itself in and out, and tells the tag lists of its changes
    // The per-type lists, one slot for each component type asked for.
    struct TypeList {
        virtual ~TypeList() = default;
        unsigned long version = 0;
    };
    template <class T>
    struct TypedList : TypeList {
        std::vector<T*> items;
    };
    static size_t nextTypeSlot();
    template <class T>
    static size_t typeSlot() {
        static const size_t slot = nextTypeSlot();
        return slot;
    }

    template <class F>
    void forEachObject(F&& visit, bool includeInactive) const;
    // Every object with this tag in scene order, whatever its state.
    const std::vector<GameObject*>& tagged(const std::string& tag) const;
    // Keeping the tag lists: an object that joins last in scene order, or is given a tag while
    // it is still the last, is filed as it comes; any other change of the tree drops them, and
    // the next lookup files every object again.
    void objectAdded(GameObject& object);
    void retagged(GameObject& object, const std::string& oldTag);
    void forgetTags();
    bool isLast(const GameObject& object) const;
    const std::vector<Component*>& componentsInOrder() const;
    // The components whose class may have `hook`, in scene order: what a frame step visits.
    // The list is made again only by the next call for the same hook, so a step can walk it
    // while its hooks add or remove components.
    const std::vector<Component*>& withHook(Component::Hook hook) const;
    void destroyNow(GameObject& object);
    void finishComponent(Component& component);

    std::size_t objectCount_ = 0;
    std::string name_;
    int buildIndex_;
    unsigned long id_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    Scheduler scheduler_;
    std::map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
    std::vector<SceneSystem*> systemOrder_;
    struct PendingDestroy {
        Handle<GameObject> object;
        Handle<Component> component;
        double at = 0.0;
    };
    std::vector<PendingDestroy> pending_;
    int hold_ = 0;
    mutable bool dirty_ = true;
    unsigned long structureVersion_ = 0;
    mutable std::vector<Component*> cache_;
    unsigned long treeVersion_ = 1; // rises when objects or components come, go or move
    mutable std::vector<std::unique_ptr<TypeList>> typeLists_;
    struct HookList {
        unsigned long treeVersion = 0, hooksLeftSeen = 0;
        std::vector<Component*> items;
    };
    mutable std::array<HookList, 5> hookLists_; // by hook bit
    std::vector<Component*> unstarted_; // in scene order, at treeVersion
    unsigned long unstartedVersion_ = 0;
    unsigned long startPassSeen_ = 0; // structureVersion_ when the last pass of Start began
    mutable std::unordered_map<std::string, std::vector<GameObject*>> byTag_;
    mutable bool byTagKnown_ = false;
    GameObject* lastAdded_ = nullptr; // the last object in scene order, while the lists hold
};

template <class T>
std::vector<T*> Scene::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (T* t : componentsOfType<T>())
        if (includeInactive || t->gameObject().activeInHierarchy()) out.push_back(t);
    return out;
}

template <class T>
const std::vector<T*>& Scene::componentsOfType() const {
    size_t slot = typeSlot<T>();
    if (typeLists_.size() <= slot) typeLists_.resize(slot + 1);
    if (!typeLists_[slot]) typeLists_[slot] = std::make_unique<TypedList<T>>();
    auto& list = static_cast<TypedList<T>&>(*typeLists_[slot]);
    if (list.version != treeVersion_) {
        list.items.clear();
        for (Component* c : componentsInOrder())
            if (T* t = Component::as<T>(c)) list.items.push_back(t);
        list.version = treeVersion_;
    }
    return list.items;
}

template <class T>
T& Scene::system() {
    auto& slot = systems_[std::type_index(typeid(T))];
    if (!slot) {
        slot = std::make_unique<T>(*this);
        systemOrder_.push_back(slot.get());
    }
    return static_cast<T&>(*slot);
}

template <class T>
T* Scene::findSystem() const {
    auto it = systems_.find(std::type_index(typeid(T)));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
}

} // namespace eng
