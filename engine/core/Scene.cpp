#include "engine/core/Scene.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"

#include <algorithm>
#include <bit>

namespace eng {

template <class F>
void Scene::forEachObject(F&& visit, bool includeInactive) const {
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->forEachInHierarchy(visit, includeInactive);
}

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {
    static unsigned long made = 0;
    id_ = ++made;
}

// Does not go through finishComponent(); unload() does, so it has to run first when OnDisable and
// OnDestroy are due.
Scene::~Scene() {
    // Components go before the systems they may still talk to while being torn down.
    roots_.clear();
    systemOrder_.clear();
    systems_.clear();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& created = parent ? parent->adoptChild(std::move(object)) : adoptRoot(std::move(object));
    syncActivation(created);
    return created;
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

GameObject& Scene::adoptRoot(std::unique_ptr<GameObject> root) {
    root->scene_ = this;
    root->parent_ = nullptr;
    root->movedInTree();
    GameObject& adopted = *root;
    roots_.push_back(std::move(root));
    structureChanged();
    objectAdded(adopted);
    return adopted;
}

std::unique_ptr<GameObject> Scene::releaseRoot(GameObject& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> out = std::move(*it);
    roots_.erase(it);
    structureChanged();
    forgetTags();
    return out;
}

void Scene::releaseActivation() {
    // Holds nest: with two held, the first release only lowers the count to 1 and wakes nothing.
    if (hold_ > 0 && --hold_ == 0)
        for (GameObject* root : roots()) syncActivation(*root);
}

void Scene::releaseActivation(GameObject& built) {
    if (hold_ > 0 && --hold_ == 0) syncActivation(built);
}

GameObject* Scene::find(const std::string& name) const {
    if (name.find('/') != std::string::npos) {
        GameObject* o = findByPath(name);
        // The path lookup ignores activity, so it is checked here.
        return o && o->activeInHierarchy() ? o : nullptr;
    }
    GameObject* found = nullptr;
    forEachObject(
        [&](GameObject& o) {
            // The walk cannot stop early; testing found keeps the first match.
            if (!found && o.name() == name) found = &o;
        },
        false);
    return found;
}

const std::vector<GameObject*>& Scene::tagged(const std::string& tag) const {
    if (!byTagKnown_) {
        byTag_.clear();
        forEachObject([this](GameObject& o) { byTag_[o.tag()].push_back(&o); }, true);
        byTagKnown_ = true;
    }
    static const std::vector<GameObject*> none;
    auto it = byTag_.find(tag);
    return it == byTag_.end() ? none : it->second;
}

void Scene::objectAdded(GameObject& object) {
    if (!byTagKnown_) return;
    if (!object.children_.empty() || !isLast(object)) return forgetTags();
    byTag_[object.tag()].push_back(&object);
    lastAdded_ = &object;
}

void Scene::retagged(GameObject& object, const std::string& oldTag) {
    ++structureVersion_;
    if (!byTagKnown_) return;
    auto it = byTag_.find(oldTag);
    if (&object != lastAdded_ || it == byTag_.end() || it->second.empty() || it->second.back() != &object)
        return forgetTags();
    it->second.pop_back();
    byTag_[object.tag()].push_back(&object);
}

void Scene::forgetTags() {
    byTagKnown_ = false;
    lastAdded_ = nullptr;
}

bool Scene::isLast(const GameObject& object) const {
    const GameObject* o = &object;
    for (; o->parent_; o = o->parent_)
        if (o->parent_->children_.back().get() != o) return false;
    return !roots_.empty() && roots_.back().get() == o;
}

GameObject* Scene::findWithTag(const std::string& tag) const {
    for (GameObject* o : tagged(tag))
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (GameObject* o : tagged(tag))
        if (o->activeInHierarchy()) out.push_back(o);
    return out;
}

GameObject* Scene::findWithTagIncludingInactive(const std::string& tag) const {
    for (GameObject* o : tagged(tag))
        if (o->hideFlags() == HideNone) return o;
    return nullptr;
}

GameObject* Scene::findByPath(const std::string& path) const {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (const auto& r : roots_) {
        if (r->name() != head) continue;
        if (slash == std::string::npos) return r.get();
        if (GameObject* o = r->findChild(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

void Scene::destroy(GameObject& object, float delay) {
    // Kept as a handle, so the entry reads as empty if the object goes earlier, for instance along
    // with its parent. A delay of 2 at time 10 falls due at 12.
    pending_.push_back({&object, nullptr, Time::time() + delay});
}

void Scene::destroy(Component& component) { pending_.push_back({nullptr, &component, Time::time()}); }

size_t Scene::nextTypeSlot() {
    // Shared by all scenes: a type has the same slot in each, while the lists themselves are per
    // scene.
    static size_t slots = 0;
    return slots++;
}

std::vector<Component*> Scene::allComponents() const { return componentsInOrder(); }

const std::vector<Component*>& Scene::componentsInOrder() const {
    // Rebuilt only when read, so many edits in a row cost one walk.
    if (dirty_) {
        cache_.clear();
        forEachObject(
            [this](GameObject& o) {
                for (const auto& c : o.components_) cache_.push_back(c.get());
            },
            true);
        dirty_ = false;
    }
    return cache_;
}

const std::vector<Component*>& Scene::withHook(Component::Hook hook) const {
    HookList& list = hookLists_[static_cast<size_t>(std::countr_zero(static_cast<unsigned>(hook)))];
    if (list.treeVersion != treeVersion_ || list.hooksLeftSeen != Component::hooksLeftSeen()) {
        list.items.clear();
        for (Component* c : componentsInOrder())
            if (c->mayHave(hook)) list.items.push_back(c);
        list.treeVersion = treeVersion_;
        list.hooksLeftSeen = Component::hooksLeftSeen();
    }
    return list.items;
}

void Scene::syncActivation(GameObject& root) {
    root.forEachInHierarchy([this](GameObject& o) {
        // components() is a copy, so an Awake may add components to this object during the loop.
        for (Component* c : o.components()) syncComponent(*c);
    });
}

void Scene::syncComponent(Component& c) {
    // While held, nothing is recorded; the final release syncs again and catches up.
    if (hold_ > 0 || c.destroyed_) return;
    bool objectActive = c.owner_->activeInHierarchy();
    // Awake depends on the object alone, so a disabled component on an active object still gets
    // it. The flag is set first so that a nested sync cannot call it twice.
    if (objectActive && !c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    bool live = objectActive && c.enabled_ && !c.destroyed_;
    // Hooks fire only on a change, so syncing again is harmless.
    if (live == c.live_) return;
    c.live_ = live;
    // treeVersion_ stays as it is, since switching on or off leaves the per-type lists valid.
    ++structureVersion_;
    if (live) {
        c.OnEnable();
    } else {
        c.OnDisable();
        // Disabling just the component leaves its routines running; they stop when its object is
        // inactive.
        if (!c.owner_->activeInHierarchy()) scheduler_.stopAll(&c);
    }
}

namespace {
bool runs(const Component* c) { return c->isActiveAndEnabled() && !c->gameObject().destroyed(); }
} // namespace

void Scene::runStart() {
    // Only components not started yet are visited: the list is made again when components
    // come or go, and loses the started ones after each pass.
    if (unstartedVersion_ != treeVersion_) {
        unstarted_.clear();
        for (Component* c : componentsInOrder())
            if (!c->started_) unstarted_.push_back(c);
        unstartedVersion_ = treeVersion_;
    } else if (startPassSeen_ == structureVersion_) {
        return; // nothing woke, came or went since the last pass: what waits still cannot start
    }
    startPassSeen_ = structureVersion_; // taken before the Start calls, which may wake others
    const std::vector<Component*> pending = unstarted_;
    for (Component* c : pending) {
        if (c->started_ || !c->live_ || !runs(c)) continue;
        c->started_ = true;
        c->Start();
    }
    if (unstartedVersion_ == treeVersion_) std::erase_if(unstarted_, [](const Component* c) { return c->started_; });
}

void Scene::runFixedUpdate() {
    for (Component* c : withHook(Component::FixedUpdateHook))
        if (c->started_ && c->live_ && runs(c)) c->FixedUpdate();
}

void Scene::runUpdate() {
    for (Component* c : withHook(Component::UpdateHook))
        if (c->started_ && c->live_ && runs(c)) c->Update();
}

void Scene::runAdvance(float deltaTime) {
    for (Component* c : withHook(Component::AdvanceHook))
        if (c->live_ && runs(c)) c->advance(deltaTime);
}

void Scene::runLateUpdate() {
    for (Component* c : withHook(Component::LateUpdateHook))
        if (c->started_ && c->live_ && runs(c)) c->LateUpdate();
}

void Scene::runOnGUI() {
    for (Component* c : withHook(Component::OnGUIHook))
        if (c->live_ && runs(c)) c->OnGUI();
}

void Scene::finishComponent(Component& c) {
    if (c.live_) {
        c.live_ = false;
        c.OnDisable();
    }
    // A component that never woke gets no OnDestroy.
    if (c.awoken_) c.OnDestroy();
    c.destroyed_ = true;
}

void Scene::destroyNow(GameObject& object) {
    object.forEachInHierarchy([this](GameObject& o) {
        o.destroyed_ = true;
        for (Component* c : o.components())
            if (!c->destroyed_) finishComponent(*c);
    });
    if (object.parent_) {
        object.parent_->releaseChild(object); // the returned owner frees the subtree here
    } else {
        std::erase_if(roots_, [&](const auto& r) { return r.get() == &object; });
    }
    structureChanged();
    forgetTags();
}

void Scene::destroyMarked() {
    double now = Time::time();
    std::vector<PendingDestroy> due;
    // Due entries are taken out first, because an OnDestroy may call destroy() and grow pending_.
    // Such new requests wait for the next call.
    std::erase_if(pending_, [&](const PendingDestroy& p) {
        if (p.at > now) return false;
        due.push_back(p);
        return true;
    });
    for (PendingDestroy& p : due) {
        // An object queued twice is destroyed once; the second handle then reads as empty.
        if (GameObject* o = p.object.get()) {
            destroyNow(*o);
        } else if (Component* c = p.component.get()) {
            finishComponent(*c);
            c->gameObject().removeComponent(*c);
        }
    }
}

} // namespace eng

namespace eng {

// Takes the last root each time and looks at the list afresh, so roots added by a hook are torn
// down too.
void Scene::unload() {
    while (!roots_.empty()) destroyNow(*roots_.back());
    pending_.clear();
}

} // namespace eng
