/*
 * Runs the frame: tick advances the clock, then calls components and subsystems in a fixed order
 * and frees what was destroyed. Components sit in one list per FrameCallback, which listen and
 * unlisten edit cheaply and prepare sorts into tree order before a pass. Destruction is queued by
 * id and carried out by flushDestroyed once the passes are over, so a component destroyed through
 * the queue stays valid for the rest of the passes.
 */
#include "engine/core/Engine.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"

namespace eng {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine() {
    assert(!g_current && "one engine at a time");
    // Set before the scene manager is built, so that code run by its constructor can already reach
    // the engine.
    g_current = this;
    scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    scenes_.reset();  // scenes go first: their components may still talk to subsystems
    flushDestroyed();
    while (!subsystems_.empty()) subsystems_.pop_back();
    // Cleared last, because component destructors look the engine up to leave its lists.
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
    // visit goes by handle, so fn may change the tree (see Engine.h).
    auto walk = [&](Scene* scene) {
        if (!scene || !scene->activated()) return;
        scene->root().visit([&](GameObject& o) {
            if (!o.activeInHierarchy()) return true;
            // The root only holds the scene together and is not handed to fn.
            if (&o != &scene->root()) fn(o);
            return true;
        });
    };
    walk(&scenes_->persistentScene());
    walk(scenes_->activeScene());
}

void Engine::assertTreeUnlocked([[maybe_unused]] const char* doing) const {
    assert(readLocks_ == 0 && "the tree is locked while it is drawn; cannot change it now");
}

void Engine::treeReordered(const char* doing) {
    assertTreeUnlocked(doing);
    // Every list and the numbering remember the version they were made for, so this one step makes
    // them all out of date; the work waits for the next prepare.
    ++orderVersion_;
    treeShapeChanged();
}

void Engine::queueDestroy(GameObject& object) {
    destroyQueue_.push_back(object.id());
}

void Engine::listen(Component& c) {
    for (int k = 0; k < kFrameCallbacks; ++k) {
        auto which = FrameCallback(k);
        // A slot of 0 or more means already listed, so listening twice adds no second entry.
        if (!(c.callbacks_ & Component::bit(which)) || c.listSlots_[k] >= 0) continue;
        if (which == FrameCallback::Start && c.started_) continue;
        CallbackList& list = lists_[k];
        c.listSlots_[k] = int32_t(list.entries.size());
        list.entries.push_back(&c);
        list.unsorted = true;
    }
}

void Engine::unlisten(Component& c) {
    for (int k = 0; k < kFrameCallbacks; ++k) unlisten(c, FrameCallback(k));
}

// Leaves a hole instead of erasing, since a pass may be walking the list by index and the other
// components remember their slots. With A, B, C listed, removing B gives A, null, C and C keeps
// slot 2; the next prepare closes the gap and gives C slot 1.
void Engine::unlisten(Component& c, FrameCallback which) {
    int32_t& slot = c.listSlots_[int(which)];
    if (slot < 0) return;
    CallbackList& list = lists_[int(which)];
    list.entries[size_t(slot)] = nullptr;
    list.holes = true;
    slot = -1;
}

// Numbers parents before children and siblings in order, the persistent scene first. If its root
// holds A and B, and A holds A1, they get root 0, A 1, A1 2, B 3, and the active scene's root gets
// 4.
void Engine::numberTree() {
    uint32_t next = 0;
    auto number = [&next](auto& self, GameObject& o) -> void {
        o.treeOrder_ = next++;
        for (auto& k : o.transform_.children_) self(self, *k);
    };
    number(number, scenes_->persistentScene().root());
    if (Scene* active = scenes_->activeScene()) number(number, active->root());
    // Listed components of objects outside both scenes (one that is being swapped out) go
    // last, so they are not taken for new objects again at the next sort.
    for (CallbackList& list : lists_)
        for (Component* c : list.entries)
            if (c && c->gameObject_->treeOrder_ == GameObject::kUnnumbered)
                c->gameObject_->treeOrder_ = next++;
    numberedAt_ = orderVersion_;
}

void Engine::prepare(CallbackList& list) {
    if (list.walking) return;  // a pass inside a pass: the outer one tidies up after
    // The list's place in lists_ is also the index of its slot in listSlots_.
    int k = int(&list - lists_);
    if (list.unsorted || list.sortedAt != orderVersion_) {
        // The numbers may be current though this list is not, when another list's prepare has
        // renumbered already. An object without a number forces a new count.
        bool stale = numberedAt_ != orderVersion_;
        for (Component* c : list.entries)
            stale = stale || (c && c->gameObject_->treeOrder_ == GameObject::kUnnumbered);
        if (stale) numberTree();
        auto before = [](const Component* a, const Component* b) {
            if (!a || !b) return a && !b;  // holes go last, to be swept
            uint32_t oa = a->gameObject_->treeOrder_, ob = b->gameObject_->treeOrder_;
            // Components on one object share its number, so the order of adding decides.
            return oa != ob ? oa < ob : a->serial_ < b->serial_;
        };
        std::sort(list.entries.begin(), list.entries.end(), before);
        list.unsorted = false;
        list.sortedAt = orderVersion_;
        // Sorting moved the entries, so every slot must be rewritten below even if there is no
        // hole.
        list.holes = true;
    }
    if (list.holes) {
        std::erase(list.entries, nullptr);
        for (size_t i = 0; i < list.entries.size(); ++i)
            list.entries[i]->listSlots_[k] = int32_t(i);
        list.holes = false;
    }
}

void Engine::runPass(FrameCallback which) {
    CallbackList& list = lists_[int(which)];
    prepare(list);
    // While this is above zero, a nested pass leaves the list unsorted and unswept, which keeps
    // the index below valid.
    ++list.walking;
    // By index up to the entries there were: the list only grows during a pass, and a
    // component listed during it waits for the next.
    for (size_t i = 0, n = list.entries.size(); i < n; ++i) {
        Component* c = list.entries[i];
        if (!c || !c->isActiveAndEnabled()) continue;
        switch (which) {
            case FrameCallback::Start:
                // Off the list and marked as started before the call, so that a listen during
                // start() cannot queue it a second time.
                unlisten(*c, which);
                c->started_ = true;
                c->start();
                break;
            case FrameCallback::FixedUpdate:
                // A component first listed during an update is skipped by that frame's lateUpdate
                // and the next frame's fixed steps, until the Start pass has reached it.
                if (c->started_) c->fixedUpdate();
                break;
            case FrameCallback::Update:
                if (c->started_) c->update();
                break;
            case FrameCallback::LateUpdate:
                if (c->started_) c->lateUpdate();
                break;
        }
    }
    --list.walking;
}

void Engine::tick(float dt) {
    time_.advance(dt);
    routines_.beginFrame(time_.time(), time_.unscaledTime(), time_.frameCount());
    for (auto& s : subsystems_) s->onPhase(FramePhase::Input);
    // Runs no times, once or several times in a frame, depending on the scaled time gathered.
    while (time_.consumeFixedStep()) {
        runPass(FrameCallback::FixedUpdate);
        for (auto& s : subsystems_) s->onPhase(FramePhase::FixedStep);
    }
    runPass(FrameCallback::Start);
    runPass(FrameCallback::Update);
    routines_.tick();
    for (auto& s : subsystems_) s->onPhase(FramePhase::AfterUpdate);
    runPass(FrameCallback::LateUpdate);
    for (auto& s : subsystems_) s->onPhase(FramePhase::AfterLate);
    flushDestroyed();
    scenes_->endOfFrame();
}

// Takes handles to all components before calling any, since a callback may create, disable or free
// others. Each is checked again just before its turn.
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
        // Set before disabling, so that a repeated request made from onDisable returns early.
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
    // Callbacks below can lead back to the same object; the mark lets each object be walked once.
    if (o.destroyWalked_) return;
    o.destroyWalked_ = true;
    // Children first, by handle: their callbacks may create objects under o or move objects in
    // or out. Whatever is under o once every child had its turn dies with it, so the walk goes
    // round again until a round finds nobody new.
    std::vector<ObjectId> kids;
    // If child A creates C under o while it dies, the first round handles A, the second finds C,
    // and the third finds nobody and ends.
    for (bool again = true; again;) {
        again = false;
        kids.clear();
        for (auto& k : o.transform_.children_)
            if (!k->destroyWalked_) kids.push_back(k->id());
        for (ObjectId id : kids) {
            auto* child = static_cast<GameObject*>(Object::find(id));
            // An earlier sibling's callback may have freed this child, moved it elsewhere or had
            // it walked already.
            if (!child || child->transform_.parentObject_ != &o || child->destroyWalked_) continue;
            if (!child->destroyRequested_) child->markDestroyRequested();
            child->refreshActive();  // one moved in during the walk is still active: onDisable
            runDestroyCallbacks(*child);
            again = true;
        }
    }
    // By index: onDestroy may add components (they never woke, so they hear nothing).
    for (size_t i = 0; i < o.components_.size(); ++i) {
        // All components lose their routines and are reported to the subsystems before the first
        // onDestroy runs.
        Component& c = *o.components_[i];
        routines_.stopOwnedBy(c.id(), true, true);
        for (auto& s : subsystems_) s->onComponentDestroyed(c);
    }
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.awoken_) c.onDestroy();
    }
    routines_.stopOnObject(o.id());
    for (auto& s : subsystems_) s->onObjectDestroyed(o);
}

void Engine::destroyNow(GameObject& object) {
    // The onDisable calls in refreshActive may themselves free the object, which empties this
    // handle.
    Ref<GameObject> self(&object);
    object.markDestroyRequested();
    object.refreshActive();  // onDisable for what was enabled
    if (!self) return;
    runDestroyCallbacks(object);
    // Read only now, as the callbacks may have moved the object to another parent.
    GameObject* parent = object.transform_.parentObject_;
    if (!parent) return;  // a scene root: its scene frees it
    auto& siblings = parent->transform_.children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
        if (it->get() == &object) {
            // Held in a local so that the destructor runs after the erase, when the list of
            // siblings is whole again.
            std::unique_ptr<GameObject> dying = std::move(*it);
            siblings.erase(it);
            break;
        }
}

void Engine::flushDestroyed() {
    while (!destroyQueue_.empty()) {
        std::vector<ObjectId> batch;
        // Callbacks may queue more while the batch is walked; those go into the emptied queue and
        // are handled in the next round of the same flush.
        batch.swap(destroyQueue_);
        for (ObjectId id : batch) {
            Object* o = Object::find(id);
            // When a parent and its child are both queued, freeing the parent frees the child, and
            // the child's id then finds nothing.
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
