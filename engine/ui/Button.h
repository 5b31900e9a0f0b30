#pragma once
// A button: a click (press and release over it) calls its listeners. While pressed it is shown a
// little smaller; while not interactable its graphic is dimmed and it ignores the pointer.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Graphic;

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
  public:
    UiEvent<> onClick;
    /// The graphic dimmed when not interactable; empty means the Graphic on this object.
    Ref<Graphic> targetGraphic;
    /// Multiplies the graphic's colour while not interactable.
    Color disabledTint{0.75f, 0.75f, 0.75f, 0.5f};
    /// Scale factor while pressed (0.95: the button gives a little under the finger).
    float pressedScale = 0.95f;

    /// Does it take the pointer? (On by default.)
    bool interactable() const { return interactable_; }
    /// Off: dims the graphic and ignores presses and clicks. On again: restores the colour.
    void setInteractable(bool interactable);
    /// Is the pointer holding it down?
    bool isPressed() const { return pressed_; }

    void onPointerDown(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;
    void onPointerClick(PointerEventData& e) override;
    void onDisable() override;

  private:
    Graphic* target() const;
    void endPress();

    bool interactable_ = true;
    bool pressed_ = false;
    Vec3 restScale_{1.0f, 1.0f, 1.0f};
    Ref<Graphic> dimmed_;  // the graphic whose colour was dimmed, so the same one is restored
    Color undimmedColor_;
};

}  // namespace eng
