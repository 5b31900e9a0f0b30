/*
 * Carries a toy through press, drag and release. The press adds a body whose contacts the basket
 * counts; the release removes it and asks the basket whether it is touched to choose between
 * dropPoint() and home_.
 */
#include "tools/sampler/SamplerDragItem.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "tools/sampler/SamplerBasket.h"

namespace sampler {

void SamplerDragItem::start() {
    home_ = transform().position();
}

void SamplerDragItem::onPointerDown(eng::PointerEventData&) {
    held_ = true;
    // A toy caught in mid-flight would otherwise still be pulled along by its running tween.
    eng::Tween::killTweensOf(gameObject());
    transform().setAsLastSibling();
    transform().setLocalScale({1.15f, 1.15f, 1.0f});
    // While held the toy carries a body, so the basket feels it come and go.
    auto* body = gameObject().addComponent<eng::Rigidbody2D>();
    body->mass = 0.0f;
    body->gravityScale = 0.0f;
    body->freezeAll();
    if (onPickedUp) onPickedUp();
}

void SamplerDragItem::onDrag(eng::PointerEventData& e) {
    if (!held_) return;
    eng::Vec3 world = eng::Camera::main().screenToWorldPoint({e.position.x, e.position.y, 0.0f});
    // Keeps the toy's own z, since the pointer gives only x and y.
    transform().setPosition({world.x, world.y, transform().position().z});
}

void SamplerDragItem::onPointerUp(eng::PointerEventData&) {
    if (!held_) return;
    held_ = false;
    if (auto* body = getComponent<eng::Rigidbody2D>()) eng::GameObject::destroy(body);
    eng::Tween::scale(transform(), 1.0f, 0.2f);
    bool inBasket = basket && basket->isTouched();
    eng::Vec3 target = inBasket ? basket->dropPoint() : home_;
    // The callback runs after the flight, when the toy may be gone, hence the checked Ref.
    auto landed = [self = eng::Ref<SamplerDragItem>(this), inBasket] {
        if (self && self->onDropped) self->onDropped(inBasket);
    };
    if (inBasket)
        eng::Tween::jump(transform(), target, 1.2f, 1, 0.5f).onComplete(landed);
    else
        eng::Tween::move(transform(), target, 0.3f).onComplete(landed);
}

}  // namespace sampler
