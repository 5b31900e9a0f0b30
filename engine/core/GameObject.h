#pragma once
// A node of the scene tree: a name, an active flag, a transform and components.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;
class GameObject;

/// Builds a fresh copy of a template under a parent; stored on the template.
using Prefab = std::function<GameObject*(Transform* parent)>;

class GameObject : public Object {
  public:
    /// Creates an object under parent, or at the top of the scene being built or the active one.
    static GameObject* create(std::string name, Transform* parent = nullptr);
    /// A copy of a template: built by the template's prefab, placed like the template, under
    /// parent (null: the template's parent). Logs and returns null when the template has none.
    static GameObject* instantiate(const GameObject& templ, Transform* parent = nullptr);
    /// Destroys the object (or a component) at the end of the frame, or after delay seconds.
    static void destroy(Object* object, float delaySeconds = 0.0f);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    /// Physics layer, 0..31.
    int layer = 0;
    std::string tag;

    void setPrefab(Prefab prefab) { prefab_ = std::make_shared<Prefab>(std::move(prefab)); }
    bool hasPrefab() const { return static_cast<bool>(prefab_); }

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        raw->callbacks_ = Component::frameCallbacksOf<T>();
        raw->drawn_ = T::kDrawn;
        attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) out.push_back(t);
        return out;
    }
    /// First T on this object or below it, depth first; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) {
        T* found = nullptr;
        visit([&](GameObject& o) {
            if (!found && (includeInactive || o.activeInHierarchy())) found = o.getComponent<T>();
            return !found;
        });
        return found;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        visit([&](GameObject& o) {
            if (includeInactive || o.activeInHierarchy())
                for (T* t : o.getComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Depth first, this object first, in sibling order; stops when fn returns false. fn may
    /// create, destroy and move objects: each object's children are the ones it had when the
    /// walk reached it and still has when their turn comes (see Engine.h).
    bool visit(const std::function<bool(GameObject&)>& fn);
    bool destroyRequested() const { return destroyRequested_; }

  private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    friend class Component;
    explicit GameObject(std::string name);
    void attach(std::unique_ptr<Component> component);
    /// Recomputes active-in-hierarchy here and below, running awake/onEnable/onDisable.
    void refreshActive();
    void setSceneRecursive(Scene* scene);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void markDestroyRequested();

    std::string name_;
    Transform transform_{*this};
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;
    bool destroyWalked_ = false;  // its onDestroy callbacks have run
    static constexpr uint32_t kUnnumbered = ~0u;
    uint32_t treeOrder_ = kUnnumbered;  // place in the engine's depth-first order, for its lists
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<Prefab> prefab_;
};

template <class T>
T* Component::getComponent() const {
    return gameObject_->getComponent<T>();
}

}  // namespace eng
