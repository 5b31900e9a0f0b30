/*
 * Builds, searches and tears down one tree of objects hanging from a hidden root; lookups start
 * beneath that root, so they do not return it.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

Scene::Scene(std::string name) : name_(std::move(name)), root_(new GameObject("<scene root>")) {
    root_->scene_ = this;
}

Scene::~Scene() {
    // With no current engine, the tree is freed by root_ itself when the members are destroyed.
    if (Engine* engine = Engine::current()) engine->destroyNow(*root_);
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    for (auto& c : root_->transform_.children_) out.push_back(c.get());
    return out;
}

GameObject* Scene::find(const std::string& name) const {
    GameObject* found = nullptr;
    for (auto& c : root_->transform_.children_) {
        c->visit([&](GameObject& o) {
            if (o.name() == name) found = &o;
            return !found;
        });
        if (found) break;
    }
    return found;
}

void Scene::activate() {
    activated_ = true;
    root_->refreshActive();
}

}  // namespace eng
