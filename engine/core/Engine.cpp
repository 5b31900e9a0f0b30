#include "engine/core/Engine.h"

#include <SDL.h>

#include <cassert>

#include "engine/core/GameObject.h"

namespace eng {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine() {
    assert(!g_current && "one engine at a time");
    g_current = this;
    scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    scenes_.reset();  // scenes go first: their components may still talk to subsystems
    flushDestroyed();
    while (!subsystems_.empty()) subsystems_.pop_back();
    g_current = nullptr;
}

Engine& Engine::get() {
    assert(g_current && "no engine is running");
    return *g_current;
}

Engine* Engine::current() {
    return g_current;
}

void Engine::forEachActiveObject(const std::function<void(GameObject&)>& fn) {
    auto walk = [&](Scene* scene) {
        if (!scene || !scene->activated()) return;
        scene->root().visit([&](GameObject& o) {
            if (!o.activeInHierarchy()) return true;
            if (&o != &scene->root()) fn(o);
            return true;
        });
    };
    walk(&scenes_->persistentScene());
    walk(scenes_->activeScene());
}

void Engine::runComponents(void (Component::*callback)()) {
    std::vector<Ref<Component>> list;
    forEachActiveObject([&](GameObject& o) {
        for (auto& c : o.components())
            if (c->enabled()) list.emplace_back(c.get());
    });
    for (auto& ref : list) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (callback == &Component::start) {
            if (c->started_) continue;
            c->started_ = true;
        } else if (!c->started_) {
            continue;  // added this frame: it starts before its first update, next frame
        }
        (c->*callback)();
    }
}

void Engine::tick(float dt) {
    time_.advance(dt);
    routines_.beginFrame(time_.time(), time_.unscaledTime(), time_.frameCount());
    for (auto& s : subsystems_) s->onPhase(FramePhase::Input);
    while (time_.consumeFixedStep()) {
        runComponents(&Component::fixedUpdate);
        for (auto& s : subsystems_) s->onPhase(FramePhase::FixedStep);
    }
    runComponents(&Component::start);
    runComponents(&Component::update);
    routines_.tick();
    for (auto& s : subsystems_) s->onPhase(FramePhase::AfterUpdate);
    runComponents(&Component::lateUpdate);
    for (auto& s : subsystems_) s->onPhase(FramePhase::AfterLate);
    flushDestroyed();
    scenes_->endOfFrame();
}

void Engine::applicationPause(bool paused) {
    std::vector<Ref<Component>> list;
    forEachActiveObject([&](GameObject& o) {
        for (auto& c : o.components()) list.emplace_back(c.get());
    });
    for (auto& c : list)
        if (c && c->isActiveAndEnabled()) c->onApplicationPause(paused);
}

void Engine::applicationQuit() {
    std::vector<Ref<Component>> list;
    forEachActiveObject([&](GameObject& o) {
        for (auto& c : o.components()) list.emplace_back(c.get());
    });
    for (auto& c : list)
        if (c && c->isActiveAndEnabled()) c->onApplicationQuit();
}

void Engine::requestDestroy(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        if (go->destroyRequested_) return;
        go->markDestroyRequested();
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        if (c->destroyRequested_) return;
        c->destroyRequested_ = true;
        if (c->gameObject_->activeInHierarchy()) c->gameObject_->disableComponent(*c);
    }
    destroyQueue_.push_back(object.id());
}

void Engine::notifyDeactivated(GameObject& object) {
    routines_.stopOnObject(object.id());
    for (auto& s : subsystems_) s->onObjectDeactivated(object);
}

void Engine::runDestroyCallbacks(GameObject& o) {
    // Children first, then the object's own components.
    for (auto& child : o.transform_.children_) runDestroyCallbacks(*child);
    for (auto& c : o.components_) {
        routines_.stopOwnedBy(c->id(), true, true);
        for (auto& s : subsystems_) s->onComponentDestroyed(*c);
    }
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.awoken_) c.onDestroy();
    }
    routines_.stopOnObject(o.id());
    for (auto& s : subsystems_) s->onObjectDestroyed(o);
}

void Engine::destroyNow(GameObject& object) {
    Ref<GameObject> self(&object);
    object.markDestroyRequested();
    object.refreshActive();  // onDisable for what was enabled
    if (!self) return;
    runDestroyCallbacks(object);
    GameObject* parent = object.transform_.parentObject_;
    if (!parent) return;  // a scene root: its scene frees it
    auto& siblings = parent->transform_.children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
        if (it->get() == &object) {
            std::unique_ptr<GameObject> dying = std::move(*it);
            siblings.erase(it);
            break;
        }
}

void Engine::flushDestroyed() {
    while (!destroyQueue_.empty()) {
        std::vector<ObjectId> batch;
        batch.swap(destroyQueue_);
        for (ObjectId id : batch) {
            Object* o = Object::find(id);
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                destroyNow(*go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                GameObject& owner = *c->gameObject_;
                routines_.stopOwnedBy(c->id(), true, true);
                for (auto& s : subsystems_) s->onComponentDestroyed(*c);
                if (c->awoken_) c->onDestroy();
                auto& list = owner.components_;
                for (auto it = list.begin(); it != list.end(); ++it)
                    if (it->get() == c) {
                        std::unique_ptr<Component> dying = std::move(*it);
                        list.erase(it);
                        break;
                    }
            }
        }
    }
}

}  // namespace eng
