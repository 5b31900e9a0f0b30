/*
 * Carries an item from pick-up through dragging to rest. Pick-up stops running tweens, moves the
 * item to the drag layer and adds bodies; dragging sets its position from the pointer; release
 * offers it to the holders and, if none takes it, settles it by three rest heights. The touch
 * manager supplies the parents, the heights, the boundary flag and the way to the holders. The
 * bodies and the held flag are removed last, so the item still counts as held while the holders
 * are asked.
 */
#include "game/framework/touch/Touch_Drag.h"

#include <SDL.h>

#include <algorithm>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/framework/GameManager.h"
#include "game/framework/TouchManager.h"
#include "game/framework/touch/Boundary_Collider.h"

namespace game {

namespace {

eng::Transform* refAt(const std::vector<eng::Ref<eng::GameObject>>& list, int i, const char* what,
                      const eng::GameObject& item) {
    // Only the upper bound is tested, so callers must pass an index of zero or more. A list that
    // is too short and an empty entry end the same way, with a warning and null.
    if (i < static_cast<int>(list.size()) && list[i]) return &list[i]->transform();
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "'%s': the room has no %s %d", item.name().c_str(),
                what, i);
    return nullptr;
}

}  // namespace

eng::Transform* Touch_Drag::parentAt(int i) const {
    if (!touchManager) return nullptr;
    return refAt(touchManager->parents, i, "item parent", gameObject());
}

eng::Transform* Touch_Drag::restRefAt(int i) const {
    if (!touchManager) return nullptr;
    return refAt(touchManager->itemPostionRefs, i, "rest height", gameObject());
}

void Touch_Drag::onPointerDown(eng::PointerEventData&) {
    if (!isDragable) return;
    // A pick-up during a settle move takes the item out of it.
    eng::Tween::killTweensOf(transform());
    moveToDragLayer();
    transform().setLocalScale({defaultScale, 1.0f, 1.0f});
    AddRigidBodyToChildObjects();
    if (touchManager && touchManager->gameManager) touchManager->gameManager->DoOffTriggerIfOn();
    transform().setRotationZ(defaultRotation);
    eng::Vec3 p = transform().localPosition();
    // Runs after the reparenting, so the raise is counted in the new parent's space: an item at
    // local y 40 there goes to 140.
    transform().setLocalPosition({p.x, p.y + kPickRaise, 0.0f});
    doChangesOnPick();
}

void Touch_Drag::onDrag(eng::PointerEventData& e) {
    dragAlong(e, kFingerOffsetPx, -2.5f);
}

void Touch_Drag::dragAlong(const eng::PointerEventData& e, float yOffsetPx, float minY) {
    if (!isDragable) return;
    eng::Transform* layer = parentAt(2);
    // Layers are compared by name, so a parent with the same name as the drag layer counts as
    // being in it.
    if (layer && (!transform().parent() ||
                  transform().parent()->gameObject().name() != layer->gameObject().name()))
        moveToDragLayer();
    isMoving = true;
    followPointer(e, yOffsetPx, minY, kTopY);
}

void Touch_Drag::onPointerUp(eng::PointerEventData&) {
    if (isDragable) {
        isMoving = false;
        if (!offerToHolders()) placeItemOnPosition();
    }
    // Stands outside the test above, so an item that a room switches off while it is held still
    // loses its bodies and its held flag.
    removeRigiBodyComponent();
}

// The parent is left alone here; if the item is dragged afterwards, dragAlong brings it into the
// drag layer.
void Touch_Drag::liftInPlace() {
    AddRigidBodyToChildObjects();
    isMoving = true;
    if (touchManager) touchManager->DoOffTriggerIfOn();
    transform().setRotationZ(defaultRotation);
    eng::Vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x, p.y, 0.0f});
}

// Without a drag layer the item still comes to the front among its present siblings.
void Touch_Drag::moveToDragLayer() {
    if (eng::Transform* layer = parentAt(2)) transform().setParent(layer, true);
    transform().setAsLastSibling();
}

void Touch_Drag::followPointer(const eng::PointerEventData& e, float yOffsetPx, float minY,
                               float maxY) {
    eng::Camera& camera = eng::Camera::main();
    // The offset is in pixels of a 1080-pixel-high screen, so it looks the same on every screen.
    float offset = yOffsetPx * camera.viewport().h / eng::Camera::kDesignHeight;
    // On a viewport 540 pixels high, an offset of 150 becomes 75 real pixels, added to the touch
    // point before it is turned into a world position.
    eng::Vec3 world = camera.screenToWorldPoint({e.position.x, e.position.y + offset, kDragDepth});
    transform().setPosition({world.x, std::clamp(world.y, minY, maxY), world.z});
}

bool Touch_Drag::offerToHolders() {
    // Having no manager counts as no holder, so the item goes on to the rest heights.
    if (!touchManager || !touchManager->gameManager) return false;
    return touchManager->gameManager->itemIsReleased(gameObject());
}

void Touch_Drag::placeItemOnPosition() {
    eng::Transform* r0 = restRefAt(0);
    eng::Transform* r1 = restRefAt(1);
    eng::Transform* r2 = restRefAt(2);
    eng::Transform* p0 = parentAt(0);
    eng::Transform* p1 = parentAt(1);
    eng::Transform* p2 = parentAt(2);
    // All six references are needed; if one is missing the item stays where it was let go and the
    // boundary flag is not cleared.
    if (!r0 || !r1 || !r2 || !p0 || !p1 || !p2) return;
    eng::Vec3 at = transform().position();
    float top = r0->position().y, middle = r1->position().y, floor = r2->position().y;
    // The parent follows the height of release, even when the item does not move afterwards. Index
    // 2 is also the drag layer, where setLowerPosition puts the item whatever was chosen here.
    transform().setParent(at.y >= top ? p0 : at.y >= middle ? p1 : p2, true);

    Boundary_Collider* boundary = touchManager->boundary_Collider.get();
    // With rest heights 2, 0 and -3 and the boundary touched, an item let go at 5 settles on 2,
    // one at 1 stays, and one at -1 settles on -3. With the boundary untouched or missing, all
    // three land on -3.
    bool inside = boundary && boundary->isTriggerd;
    if (!inside || at.y < floor)
        setLowerPosition(at);
    else if (at.y > top)
        settleAt({at.x, top, 0.0f});
    else if (at.y <= middle)
        settleAt({at.x, floor, 0.0f});
    // Between the middle and the top height the item stays where it was let go, silently.

    transform().setRotationZ(placementRotation);
    // A flag left up could make the next item count as inside although it was let go elsewhere.
    if (boundary) boundary->isTriggerd = false;
    transform().setLocalScale({defaultScale, 1.0f, 1.0f});
}

void Touch_Drag::setLowerPosition(eng::Vec3) {
    eng::Transform* floorRef = restRefAt(2);
    eng::Transform* layer = parentAt(2);
    if (!floorRef || !layer) return;
    transform().setParent(layer, true);
    settleAt({transform().position().x, floorRef->position().y, 0.0f});
}

void Touch_Drag::settleAt(eng::Vec3 world) {
    // The item is held by a reference that is tested when the move ends, so one that is gone by
    // then plays nothing.
    eng::Tween::move(transform(), world, kSettleSeconds)
        .onComplete([self = eng::Ref<Touch_Drag>(this)] {
            if (self) self->playItemDropSound();
        });
}

void Touch_Drag::doChangesOnPlacement(Holder&) {
    playItemDropSound();
}

void Touch_Drag::doChangesOnPick() {}

void Touch_Drag::AddRigidBodyToChildObjects() {
    playSound(holdSound);
    // The held flag goes up before the bodies are added, because a PlacementHolder ignores
    // contacts from an item that is not held.
    isPointerDown = true;
    transform().setLocalScale({defaultScale, 1.0f, 1.0f});
    forEachBodyCarrier([this](eng::GameObject& o) { addRigidBodyComponentToObject(o); });
}

void Touch_Drag::removeRigiBodyComponent() {
    forEachBodyCarrier([this](eng::GameObject& o) { removeRigidBody(o); });
    isPointerDown = false;
}

// Adding and removing share this walk and so reach the same depth: an item with two children of
// three children each gives 9 calls. fn must not add or remove children, since the loops index
// them as they run.
void Touch_Drag::forEachBodyCarrier(const std::function<void(eng::GameObject&)>& fn) {
    fn(gameObject());
    eng::Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i) {
        eng::Transform* child = self.child(i);
        fn(child->gameObject());
        for (int j = 0; j < child->childCount(); ++j) fn(child->child(j)->gameObject());
    }
}

void Touch_Drag::addRigidBodyComponentToObject(eng::GameObject& child) {
    if (!child.getComponent<eng::BoxCollider2D>() || child.getComponent<eng::Rigidbody2D>()) return;
    auto* body = child.addComponent<eng::Rigidbody2D>();
    // The body is there for contacts; without gravity and with its movement frozen, it leaves the
    // position to the drag code.
    body->bodyType = eng::RigidbodyType2D::Dynamic;
    body->mass = 0.0f;
    body->gravityScale = 0.0f;
    body->freezeAll();
}

void Touch_Drag::removeRigidBody(eng::GameObject& child) {
    // Takes whichever body it finds, including one the object had before the pick-up.
    if (auto* body = child.getComponent<eng::Rigidbody2D>()) eng::GameObject::destroy(body);
}

void Touch_Drag::playItemDropSound() {
    playSound(dropSound);
}

void Touch_Drag::playSound(const eng::AudioClip& clip) {
    if (!audioSource || clip.isEmpty()) return;
    // A looping source carries the item's working sound (the shower's water): the pick-up and
    // drop sounds play over it, never in its place.
    if (audioSource->loop) {
        audioSource->playOneShot(clip);
        return;
    }
    // On a source that does not loop, the new clip takes the place of the one before, as when a
    // drop follows a pick-up.
    audioSource->clip = clip;
    audioSource->play();
}

}  // namespace game
