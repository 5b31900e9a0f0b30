#pragma once
// A scene: a named tree of objects under a hidden root. Only an activated scene runs callbacks.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class GameObject;

class Scene {
  public:
    explicit Scene(std::string name);
    ~Scene();
    const std::string& name() const { return name_; }
    bool activated() const { return activated_; }
    /// The objects at the top of the scene, in sibling order.
    std::vector<GameObject*> rootObjects() const;
    GameObject& root() { return *root_; }
    /// Depth-first lookup of an active-or-not object by name.
    GameObject* find(const std::string& name) const;
    /// Work of the scene's own (something made on another thread) that a background load waits
    /// for before the scene may show: true once done. Added while the scene is built.
    void addLoadStep(std::function<bool()> step) { loadSteps_.push_back(std::move(step)); }

  private:
    friend class SceneManager;
    friend class Engine;
    void activate();
    std::string name_;
    std::unique_ptr<GameObject> root_;
    bool activated_ = false;
    std::vector<std::function<bool()>> loadSteps_;
};

}  // namespace eng
