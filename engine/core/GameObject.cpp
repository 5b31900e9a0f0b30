/*
 * Builds the nodes of the scene tree and keeps each one's active state, components and children in
 * step. New objects are linked under a holder first and then go through refreshActive, which works
 * out whether they are active and passes a change on to components and children. Components wake
 * the first time their object is active, then switch on and off through one pair of methods that
 * also keeps the engine's callback lists current. Destruction is only requested here; the engine
 * carries it out.
 */
#include "engine/core/GameObject.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace eng {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    Engine::treeShapeChanged();
}

GameObject* GameObject::create(std::string name, Transform* parent) {
    Engine::get().assertTreeUnlocked("create an object");
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* raw = owned.get();
    GameObject* holder = nullptr;
    if (parent) {
        holder = &parent->gameObject();
    } else {
        SceneManager& sm = Engine::get().scenes();
        Scene* scene = sm.buildingScene() ? sm.buildingScene() : sm.activeScene();
        if (!scene) scene = &sm.persistentScene();
        holder = &scene->root();
    }
    // refreshActive reads the parent link and the scene, so both are set before it runs. From the
    // push on, the holder's child list owns the object.
    raw->transform_.parentObject_ = holder;
    raw->scene_ = holder->scene_;
    holder->transform_.children_.push_back(std::move(owned));
    Engine::treeShapeChanged();
    raw->refreshActive();
    return raw;
}

GameObject* GameObject::instantiate(const GameObject& templ, Transform* parent) {
    if (!templ.prefab_) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "'%s' has no prefab and cannot be copied",
                     templ.name().c_str());
        return nullptr;
    }
    if (!parent) parent = templ.transform_.parent();
    GameObject* copy = (*templ.prefab_)(parent);
    if (!copy) return nullptr;
    if (copy->transform_.parent() != parent) copy->transform_.setParent(parent, false);
    copy->prefab_ = templ.prefab_;
    copy->name_ = templ.name_ + "(Clone)";
    copy->transform_.setLocalPosition(templ.transform_.localPosition_);
    copy->transform_.setLocalRotationZ(templ.transform_.localRotationZ_);
    copy->transform_.setLocalScale(templ.transform_.localScale_);
    copy->layer = templ.layer;
    copy->tag = templ.tag;
    // Comes last so that callbacks set off by the change see the copy's final name, place, layer
    // and tag.
    copy->setActive(templ.activeSelf_);
    return copy;
}

void GameObject::destroy(Object* object, float delaySeconds) {
    if (!object) return;
    Engine& engine = Engine::get();
    if (delaySeconds <= 0.0f) {
        engine.requestDestroy(*object);
        return;
    }
    // A delayed destroy belongs to nobody, so it happens even if the object goes inactive.
    ObjectId id = object->id();
    // The callback keeps the handle, not the pointer: if the object is gone when the delay ends,
    // find returns null and nothing happens.
    engine.routines().invoke(
        {}, {},
        [id] {
            if (Object* o = Object::find(id)) Engine::get().requestDestroy(*o);
        },
        delaySeconds, {}, -1.0f);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive();
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Engine::get().assertTreeUnlocked("add a component");
    static uint64_t serials = 0;
    Component& c = *component;
    c.gameObject_ = this;
    c.serial_ = ++serials;
    components_.push_back(std::move(component));
    Engine::treeShapeChanged();
    if (activeInHierarchy_) {
        // On an inactive object, awake waits for refreshActive. awake itself may disable the
        // component, deactivate the object or request a destroy, so all three are checked again
        // before enabling.
        c.awoken_ = true;
        c.awake();
        if (c.enabled_ && activeInHierarchy_ && !c.destroyRequested_) enableComponent(c);
    }
}

void GameObject::enableComponent(Component& c) {
    if (c.enabledCalled_) return;
    // Set before onEnable runs, so a nested call returns at once instead of sending onEnable
    // twice.
    c.enabledCalled_ = true;
    if (c.callbacks_) Engine::get().listen(c);
    c.onEnable();
}

void GameObject::disableComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    if (Engine* engine = Engine::current()) engine->unlisten(c);
    c.onDisable();
}

void GameObject::refreshActive() {
    bool parentActive = transform_.parentObject_ ? transform_.parentObject_->activeInHierarchy_
                                                 : (scene_ && scene_->activated());
    // An object asked to be destroyed counts as inactive, so a later setActive(true) cannot bring
    // it back.
    bool now = activeSelf_ && parentActive && !destroyRequested_;
    // This flag is all that children take from above, so no change here means nothing to pass
    // down.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Engine::treeShapeChanged();
    Ref<GameObject> self(this);
    // Callbacks may add components or children, so walk by index and by handle.
    for (size_t i = 0; i < components_.size() && self; ++i) {
        Component& c = *components_[i];
        if (c.destroyRequested_) continue;
        if (now) {
            if (!c.awoken_) {
                c.awoken_ = true;
                c.awake();
            }
            if (c.enabled_ && activeInHierarchy_) enableComponent(c);
        } else {
            disableComponent(c);
        }
    }
    if (!self) return;
    if (!now) Engine::get().notifyDeactivated(*this);
    std::vector<Ref<GameObject>> kids;
    kids.reserve(transform_.children_.size());
    for (auto& k : transform_.children_) kids.emplace_back(k.get());
    for (auto& k : kids)
        if (k && k->transform_.parentObject_ == this) k->refreshActive();
}

void GameObject::setSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& k : transform_.children_) k->setSceneRecursive(scene);
}

void GameObject::markDestroyRequested() {
    destroyRequested_ = true;
    for (auto& k : transform_.children_) k->markDestroyRequested();
}

bool GameObject::visit(const std::function<bool(GameObject&)>& fn) {
    if (!fn(*this)) return false;
    // The children by handle, on one stack shared by every walk (nested ones too), so that a
    // walk neither allocates nor follows a child list that fn changes.
    static thread_local std::vector<ObjectId> pending;
    // Positions, not iterators, because nested walks grow the vector and may move its storage.
    // With three children at 0 to 2, visiting one that has two children of its own puts those at 3
    // and 4, and the stack shrinks back to 3 before that visit returns.
    size_t begin = pending.size();
    for (auto& k : transform_.children_) pending.push_back(k->id());
    size_t end = pending.size();
    bool go = true;
    for (size_t i = begin; i < end && go; ++i) {
        auto* child = static_cast<GameObject*>(Object::find(pending[i]));
        if (child && child->transform_.parentObject_ == this) go = child->visit(fn);
    }
    pending.resize(begin);
    return go;
}

}  // namespace eng
