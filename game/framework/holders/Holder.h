#pragma once
// A drop target: a scene object with a 2D collider that a dragged item can be released onto.
// While a suitable held item touches it the holder raises isTriggerd; the scene's
// HoldersManager hands a released item to the first triggered holder. The kinds of holder
// (hooks, shelves, the tub's water, the dustbin) derive from this and decide what they accept.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ICollisionHandler2D.h"

namespace game {

class HoldersManager;

class Holder : public eng::Component, public eng::ICollisionHandler2D {
  public:
    /// The scene's holders manager; set by the scene, not read by the holders themselves.
    eng::Ref<HoldersManager> holderManager;
    /// True while a suitable held item touches the holder.
    bool isTriggerd = false;

    // The base accepts nothing: the kinds of holder override these three.
    void onCollisionEnter2D(eng::Collision2D& collision) override;
    void onCollisionExit2D(eng::Collision2D& collision) override;
    void onCollisionStay2D(eng::Collision2D& collision) override;
    /// Takes a released item; the base only lowers the flag.
    virtual void placeItemOnHolder(eng::GameObject& item);

    void doTriggerOff() { isTriggerd = false; }
    bool isTriggerOn() const { return isTriggerd; }
};

}  // namespace game
