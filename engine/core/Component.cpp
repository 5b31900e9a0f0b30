/*
 * Passes a component's requests on to its game object and to the engine. Enabling and disabling go
 * through the object, while routines and delayed calls go to the scheduler with the ids of both
 * component and object, so that they can be stopped by either.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

Component::~Component() {
    // Lists hold raw pointers; a component freed without being disabled (a torn-down engine)
    // must not stay in them.
    if (Engine* engine = Engine::current()) engine->unlisten(*this);
    Engine::treeShapeChanged();
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

bool Component::isActiveAndEnabled() const {
    // A requested destroy counts as off at once, though the component is freed later.
    return enabled_ && !destroyRequested_ && gameObject_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Engine::treeShapeChanged();
    // Before awake, or under an inactive object, only the flag changes and no callback is due.
    if (!gameObject_->activeInHierarchy() || !awoken_) return;
    if (enabled)
        gameObject_->enableComponent(*this);
    else
        gameObject_->disableComponent(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!gameObject_->activeInHierarchy()) return {};  // an inactive object runs no routine
    return Engine::get().routines().start(id(), gameObject_->id(), std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) {
    Engine::get().routines().stop(handle);
}

void Component::stopAllRoutines() {
    // The two flags choose routines and delayed calls, in that order.
    Engine::get().routines().stopOwnedBy(id(), true, false);
}

RoutineHandle Component::invoke(std::function<void()> fn, float seconds, std::string name) {
    // The -1 marks a call that does not repeat.
    return Engine::get().routines().invoke(id(), gameObject_->id(), std::move(fn), seconds,
                                           std::move(name), -1.0f);
}

RoutineHandle Component::invokeRepeating(std::function<void()> fn, float seconds,
                                         float repeatSeconds, std::string name) {
    // A negative interval would read as a single call, so -2, say, is raised to 0.
    return Engine::get().routines().invoke(id(), gameObject_->id(), std::move(fn), seconds,
                                           std::move(name), std::max(repeatSeconds, 0.0f));
}

void Component::cancelInvoke(const std::string& name) {
    // A null name means no filter, so every delayed call of this component goes.
    Engine::get().routines().stopOwnedBy(id(), false, true, name.empty() ? nullptr : &name);
}

bool Component::isInvoking(const std::string& name) const {
    return Engine::get().routines().hasCall(id(), name);
}

}  // namespace eng
