#include "engine/core/GameObject.hpp"

#include "engine/core/Scene.hpp"

#include <algorithm>
#include <utility>

namespace eng {

namespace {
long nextInstanceId = 1;
} // namespace

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), instanceId_(nextInstanceId++), transform_(*this) {
    ++scene.objectCount_;
}

GameObject::~GameObject() { --scene_->objectCount_; }

void GameObject::setTag(std::string tag) {
    if (tag == tag_) return;
    std::string oldTag = std::exchange(tag_, std::move(tag));
    scene_->retagged(*this, oldTag);
}

bool GameObject::learnActive() const {
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy());
    activeKnown_ = true;
    return activeInHierarchy_;
}

void GameObject::forgetActive() {
    if (!activeKnown_) return;
    activeKnown_ = false;
    for (const auto& child : children_) child->forgetActive();
}

void GameObject::movedInTree() {
    forgetActive();
    transform_.forgetWorld();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    forgetActive();
    scene_->syncActivation(*this);
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Walks up from the new parent. With B under A, A.setParent(&B) visits B, then A, and stops.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return; // never under its own descendant
    Vec3 world = transform_.position();
    float angle = transform_.rotationZ();
    // A root has no parent_, so it comes from the scene's list instead. Until it is adopted again,
    // self is the sole owner and keeps the subtree alive.
    std::unique_ptr<GameObject> self = parent_ ? parent_->releaseChild(*this) : nullptr;
    if (!self) self = scene_->releaseRoot(*this);
    if (!self) return;
    if (newParent) {
        newParent->adoptChild(std::move(self));
    } else {
        scene_->adoptRoot(std::move(self));
    }
    if (worldPositionStays) {
        transform_.setPosition(world);
        transform_.setRotationZ(angle);
    }
    scene_->structureChanged();
    // The new ancestors may differ in activity: moving from an active parent to an inactive one
    // fires OnDisable here.
    scene_->syncActivation(*this);
}

GameObject* GameObject::findChild(const std::string& path) const {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (const auto& c : children_) {
        if (c->name_ != head) continue;
        if (slash == std::string::npos) return c.get();
        // A miss goes on to the next sibling of the same name. For "A/B" with two children A, the
        // second is tried when the first has no B.
        if (GameObject* deeper = c->findChild(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (const auto& c : components_) out.push_back(c.get());
    return out;
}

bool GameObject::hearsTriggers() const {
    return std::any_of(components_.begin(), components_.end(), [](const auto& c) {
        return c->mayHave(Component::TriggerEnterHook) || c->mayHave(Component::TriggerExitHook);
    });
}

Component& GameObject::addComponent(std::unique_ptr<Component> component) {
    component->owner_ = this;
    component->stampType();
    Component& added = *component;
    components_.push_back(std::move(component));
    scene_->structureChanged();
    scene_->syncComponent(added);
    return added;
}

GameObject& GameObject::adoptChild(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    child->scene_ = scene_;
    child->movedInTree();
    GameObject& adopted = *child;
    children_.push_back(std::move(child));
    scene_->structureChanged();
    scene_->objectAdded(adopted);
    return adopted;
}

std::unique_ptr<GameObject> GameObject::releaseChild(GameObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<GameObject> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    out->movedInTree();
    scene_->structureChanged();
    scene_->forgetTags();
    return out;
}

void GameObject::removeComponent(Component& component) {
    // Frees the component without calling hooks; destroyMarked() runs finishComponent() before it
    // comes here.
    std::erase_if(components_, [&](const auto& c) { return c.get() == &component; });
    scene_->structureChanged();
}

Component* findComponent(const GameObject& object, bool (*matches)(Component&)) {
    for (Component* c : object.components())
        if (matches(*c)) return c;
    return nullptr;
}

} // namespace eng
