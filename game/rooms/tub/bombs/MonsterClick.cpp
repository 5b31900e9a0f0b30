/*
 * Pops a monster once, either when its random timer runs out or when a tap comes first. Both ways
 * meet in clicked(), which cancels the timer, removes the physics, shows the splash, hides the
 * image and schedules DoDestroy().
 */
#include "game/rooms/tub/bombs/MonsterClick.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Image.h"

namespace game {

namespace {

// Whole seconds a monster waits to pop by itself (upper bound exclusive), and how bouncy it is.
constexpr int kMinLife = 6, kMaxLifeExclusive = 10;
constexpr float kMinBounce = 0.5f, kMaxBounce = 1.0f;

}  // namespace

void MonsterClick::start() {
    selfDestroy = startRoutine(popLater());
    if (auto* box = getComponent<eng::BoxCollider2D>()) {
        // Only the bounciness is replaced; the rest of the material in effect is kept.
        eng::PhysicsMaterial2D material = box->effectiveMaterial();
        material.bounciness = eng::Engine::get().random().range(kMinBounce, kMaxBounce);
        box->material = material;
    }
}

eng::Routine MonsterClick::popLater() {
    co_await eng::waitSeconds(
        static_cast<float>(eng::Engine::get().random().range(kMinLife, kMaxLifeExclusive)));
    selfDestroy = {};  // this routine is the timer, and it is ending
    clicked();
}

void MonsterClick::onPointerClick(eng::PointerEventData&) {
    clicked();
}

void MonsterClick::clicked() {
    // After a tap this ends the wait; from popLater() the handle is already empty, so the routine
    // does not stop itself.
    stopRoutine(selfDestroy);
    selfDestroy = {};
    if (auto* box = getComponent<eng::BoxCollider2D>()) eng::GameObject::destroy(box);
    if (auto* body = getComponent<eng::Rigidbody2D>()) eng::GameObject::destroy(body);
    if (splashClone) {
        splashClone->transform().setPosition(transform().position());
        splashClone->setActive(true);
    }
    if (auto* image = getComponent<eng::Image>()) image->setEnabled(false);
    // Another tap within the 2.5 s finds the call pending and repeats neither sound nor removal.
    if (!isInvoking("DoDestroy")) {
        if (audioSource) audioSource->playOneShot(popSound);
        invoke([this] { DoDestroy(); }, kGoneAfter, "DoDestroy");
    }
}

void MonsterClick::DoDestroy() {
    eng::GameObject::destroy(&gameObject());
}

}  // namespace game
