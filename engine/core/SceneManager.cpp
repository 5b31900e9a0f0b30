/*
 * Turns load requests into live scenes. A request only fills pending_; endOfFrame then runs the
 * scene's builder and swaps the result in, so scenes do not change in the middle of a frame. A
 * direct load does all of this in one call, while a background load builds on one frame, works
 * through its steps on later ones and then waits for permission to activate. One request is held
 * at a time: a newer one replaces it, along with any scene it had built.
 */
#include "engine/core/SceneManager.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    persistent_->activate();
}

SceneManager::~SceneManager() {
    // The order matters: left to the members' own order, persistent_ would go before active_. This
    // way the persistent objects outlast both other scenes.
    pending_.reset();
    active_.reset();
    persistent_.reset();
}

void SceneManager::registerScene(const std::string& name, SceneBuilder builder) {
    // Registering a name again replaces its builder; a scene already built from the old one is
    // unaffected.
    builders_[name] = std::move(builder);
}

bool SceneManager::hasScene(const std::string& name) const {
    return builders_.count(name) > 0;
}

std::vector<std::string> SceneManager::sceneNames() const {
    std::vector<std::string> names;
    for (auto& [name, builder] : builders_) names.push_back(name);
    return names;
}

void SceneManager::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "no scene is called '%s'", name.c_str());
        return;
    }
    pending_ = std::make_unique<Pending>();
    pending_->name = name;
    pending_->requested = SDL_GetPerformanceCounter();
    pending_->timings.name = name;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name) {
    if (!hasScene(name)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "no scene is called '%s'", name.c_str());
        return nullptr;
    }
    pending_ = std::make_unique<Pending>();
    pending_->name = name;
    pending_->async = true;
    pending_->requested = SDL_GetPerformanceCounter();
    pending_->timings.name = name;
    pending_->timings.async = true;
    pending_->op = std::make_shared<AsyncOperation>();
    // The operation is shared with the caller. Nothing is built before the next endOfFrame, so the
    // caller has time to clear allowSceneActivation and hold the scene back.
    return pending_->op;
}

// Climbs from the object to its topmost ancestor and moves that whole tree, so asking for a child
// keeps its parents and siblings too.
void SceneManager::dontDestroyOnLoad(GameObject& object) {
    Transform* top = &object.transform();
    while (top->parent()) top = top->parent();
    GameObject& moving = top->gameObject();
    if (moving.scene() == persistent_.get()) return;
    // Reparenting to the persistent root keeps the object's place in the world.
    Engine::get().treeReordered("keep an object across loads");
    auto& from = moving.transform_.parentObject_->transform_.children_;
    for (auto it = from.begin(); it != from.end(); ++it)
        if (it->get() == &moving) {
            // Ownership is taken out first, because erasing a slot that still owned the object
            // would destroy it. The erase also invalidates the iterator, hence the break below.
            std::unique_ptr<GameObject> owned = std::move(*it);
            from.erase(it);
            owned->transform_.parentObject_ = &persistent_->root();
            owned->setSceneRecursive(persistent_.get());
            persistent_->root().transform_.children_.push_back(std::move(owned));
            break;
        }
    moving.refreshActive();
}

namespace {

double millisSince(Uint64 ticks) {
    return double(SDL_GetPerformanceCounter() - ticks) * 1000.0 /
           double(SDL_GetPerformanceFrequency());
}

}  // namespace

void SceneManager::prefetch(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (!hasScene(name)) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "no scene '%s' to prepare", name.c_str());
            continue;
        }
        for (auto& s : engine_.subsystems()) s->prefetchScene(name);
    }
}

std::unique_ptr<Scene> SceneManager::build(const std::string& name, Pending& pending) {
    Uint64 start = SDL_GetPerformanceCounter();
    auto scene = std::make_unique<Scene>(name);
    // Set just while the builder runs, so objects created outside it do not land in this scene.
    building_ = scene.get();
    builders_[name](*scene);
    building_ = nullptr;
    if (pending.async) {
        for (auto& s : engine_.subsystems()) s->collectLoadWork(*scene, pending.work);
        for (LoadStep& step : scene->loadSteps_) pending.work.push_back(std::move(step));
    }
    // A background load has moved these into its work list by now; a direct load drops them
    // without asking them.
    scene->loadSteps_.clear();
    pending.timings.buildMs = millisSince(start);
    pending.timings.longestSliceMs = pending.timings.buildMs;
    return scene;
}

void SceneManager::activate(Pending& pending) {
    Uint64 start = SDL_GetPerformanceCounter();
    // The old scene goes first, so what it writes back on destroy is there for the new one.
    active_.reset();
    active_ = std::move(pending.scene);
    active_->activate();
    for (auto& s : engine_.subsystems()) s->onSceneActivated(*active_);
    if (pending.op) {
        pending.op->progress_ = 1.0f;
        pending.op->done_ = true;
    }
    SceneLoadTimings& t = pending.timings;
    t.activateMs = millisSince(start);
    t.activeAfterMs = millisSince(pending.requested);
    if (!pending.async) t.readyAfterMs = t.buildMs;
    if (loadFinished) loadFinished(t);
}

void SceneManager::runLoadWork(Pending& p) {
    Uint64 startTicks = SDL_GetPerformanceCounter();
    double budget = loadWorkBudgetSeconds * SDL_GetPerformanceFrequency();
    // Steps that wait on other threads are passed over and asked again next frame, so one slow
    // drawing never holds up the others.
    size_t left = p.work.size() - p.done, steps = 0;
    Uint64 waitedTicks = 0;  // idle, not work
    for (size_t i = 0; i < p.work.size() && left > 0; ++i) {
        // Finished steps are emptied rather than erased, which keeps the indexes and the total
        // used for progress unchanged.
        if (!p.work[i]) continue;
        // Sliced by steps, a load waits out a step that waits on another thread, so it spans
        // the same frames however long that thread takes.
        bool done = p.work[i]();
        for (; !done && loadStepsPerFrame; done = p.work[i]()) {
            Uint64 sleep = SDL_GetPerformanceCounter();
            SDL_Delay(1);
            waitedTicks += SDL_GetPerformanceCounter() - sleep;
        }
        if (done) {
            p.work[i] = nullptr;
            ++p.done;
        }
        --left;
        // Tested after a step has run, so even a budget of 0 gets one step done or asked per
        // frame.
        if (loadStepsPerFrame ? ++steps >= loadStepsPerFrame
                              : double(SDL_GetPerformanceCounter() - startTicks) >= budget)
            break;
    }
    // Moving the start forward by the idle time leaves it out: started at tick 100, idle for 30,
    // now at 180 gives 50 ticks of work.
    double spent = millisSince(startTicks + waitedTicks);
    p.timings.workMs += spent;
    p.timings.longestSliceMs = std::max(p.timings.longestSliceMs, spent);
}

void SceneManager::endOfFrame() {
    if (!pending_) return;
    Pending& p = *pending_;
    ++p.timings.frames;
    if (!p.async) {
        // Taken out of pending_ before any scene code runs, so a load requested by the builder or
        // by a waking object is kept for the next endOfFrame instead of disturbing this one.
        std::unique_ptr<Pending> taken = std::move(pending_);
        taken->scene = build(taken->name, *taken);
        activate(*taken);
        return;
    }
    if (!p.scene)
        p.scene = build(p.name, p);  // building is the first step of the work
    else
        runLoadWork(p);
    // The build counts as one piece beside the steps: with 2 of 4 steps done this is 0.9 * 3 / 5 =
    // 0.54. A scene without steps reaches 0.9 as soon as it is built.
    p.op->progress_ = 0.9f * float(1 + p.done) / float(1 + p.work.size());
    // Zero means not recorded yet, so frames spent waiting for permission do not move the ready
    // time.
    if (p.done == p.work.size() && p.timings.readyAfterMs == 0.0)
        p.timings.readyAfterMs = millisSince(p.requested);
    if (p.done == p.work.size() && p.op->allowSceneActivation) {
        std::unique_ptr<Pending> taken = std::move(pending_);
        activate(*taken);
    }
}

}  // namespace eng
