#pragma once
// A draggable toy with an animation that plays while it is held; a tap switches the animation
// on and off. Picked up it keeps its height and takes its own pick scale.
#include "engine/core/GameObject.h"
#include "game/framework/touch/Touch_Drag.h"

namespace game {

class Click_Animate_Drag : public Touch_Drag {
  public:
    /// Shown while held or switched on; optional.
    eng::Ref<eng::GameObject> animation_Object;
    /// Uniform scale while held.
    float pickScale = 1.0f;
    bool isOn = false;

    void onPointerClick(eng::PointerEventData& e) override;
    void onPointerDown(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;

  private:
    void showAnimation(bool shown);
};

}  // namespace game
