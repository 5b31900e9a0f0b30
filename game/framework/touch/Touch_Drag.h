#pragma once
// An item the child picks up, drags and lets go. Picked up it moves to the drag layer, draws
// above its siblings, jumps up a little and takes physics bodies so holders and the play area
// feel it; dragged it follows the finger a little above the touch point, so the finger never
// hides it. Let go, a triggered holder takes it, or it comes to rest by the room's three rest
// heights: it settles on the nearest one below or lands on the floor.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "game/framework/touch/Touch.h"

namespace game {

class Holder;

class Touch_Drag : public Touch {
  public:
    /// How far the item jumps up in its parent's space when picked up (canvas units).
    static constexpr float kPickRaise = 100.0f;
    /// How far above the finger a dragged item is held, in pixels of a 1080-pixel-high screen.
    static constexpr float kFingerOffsetPx = 150.0f;
    /// Depth from the camera of a dragged item.
    static constexpr float kDragDepth = 100.0f;
    /// Seconds an item takes to settle on a rest height.
    static constexpr float kSettleSeconds = 0.3f;

    /// Z rotation (degrees) at rest and on a shelf.
    float placementRotation = 0.0f;
    /// Z rotation (degrees) while held and on a hook.
    float defaultRotation = 0.0f;
    /// X scale: 1, or -1 for a mirrored item.
    float defaultScale = 1.0f;
    /// The item answers the finger only while true; rooms switch it.
    bool isDragable = true;
    /// From the first drag movement to the release.
    bool isMoving = false;
    /// While the item is held.
    bool isPointerDown = false;
    eng::AudioClip holdSound;
    eng::AudioClip dropSound;

    void onDrag(eng::PointerEventData& e) override;
    void onPointerDown(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;

    /// Brings a released item to rest when no holder took it.
    virtual void placeItemOnPosition();
    /// A holder has put the item in place; plays the drop sound.
    virtual void doChangesOnPlacement(Holder& holder);
    /// Called at the end of a pick-up; nothing here.
    virtual void doChangesOnPick();
    /// Pick-up sound, the held flag and physics bodies on the item and the two levels below it.
    virtual void AddRigidBodyToChildObjects();
    /// Takes the bodies away again and clears the held flag.
    virtual void removeRigiBodyComponent();

    /// Plays the drop sound on the item's sound source, if it has one.
    void playItemDropSound();
    /// Lands the item on the lowest rest height at the x where it is.
    void setLowerPosition(eng::Vec3 newPos);
    /// A held item's body on one object: only objects with a box collider and no body get one.
    void addRigidBodyComponentToObject(eng::GameObject& child);
    void removeRigidBody(eng::GameObject& child);

  protected:
    /// The touch hub's parent or rest reference of index i, or null (logged) when it is missing.
    eng::Transform* parentAt(int i) const;
    eng::Transform* restRefAt(int i) const;
    /// A pick-up that keeps the item where it is: bodies, moving, the holders' flags down, the
    /// held rotation, depth 0.
    void liftInPlace();
    /// Moves the item under a parent of the drag layer and draws it above its siblings.
    void moveToDragLayer();
    /// The highest world y a dragged item reaches.
    static constexpr float kTopY = 6.0f;
    /// The drag: into the drag layer if it left it, moving, yOffsetPx above the finger, world y
    /// kept within [minY, kTopY].
    void dragAlong(const eng::PointerEventData& e, float yOffsetPx, float minY);
    /// Follows the pointer: yOffsetPx above the touch point, world y kept within [minY, maxY].
    void followPointer(const eng::PointerEventData& e, float yOffsetPx, float minY, float maxY);
    /// Offers the released item to the holders through the scene manager.
    bool offerToHolders();
    /// Moves the item in world space over kSettleSeconds, with the drop sound at the end.
    void settleAt(eng::Vec3 world);
    /// The item's sound; over a looping working sound as a one-shot; nothing for an empty clip.
    void playSound(const eng::AudioClip& clip);

  private:
    void forEachBodyCarrier(const std::function<void(eng::GameObject&)>& fn);
};

}  // namespace game
