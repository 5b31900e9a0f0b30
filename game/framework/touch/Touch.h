#pragma once
// The base of everything the child can tap or drag in a room. It takes every pointer event the
// event system sends (drag, end of drag, click, down, up) and does nothing with them, so a
// subclass overrides only what it reacts to and the object still swallows the touch.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Sprite.h"

namespace game {

class TouchManager;

class Touch : public eng::Component,
              public eng::IDragHandler,
              public eng::IEndDragHandler,
              public eng::IPointerClickHandler,
              public eng::IPointerDownHandler,
              public eng::IPointerUpHandler {
  public:
    /// The scene's touch hub: parents, rest heights, the boundary and the scene manager.
    eng::Ref<TouchManager> touchManager;
    /// A home position for subclasses that need one.
    eng::Vec3 originalPos{};
    /// Optional: without it the item is silent.
    eng::Ref<eng::AudioSource> audioSource;

    void onDrag(eng::PointerEventData&) override {}
    void onEndDrag(eng::PointerEventData&) override {}
    void onPointerClick(eng::PointerEventData&) override {}
    void onPointerDown(eng::PointerEventData&) override {}
    void onPointerUp(eng::PointerEventData&) override {}

  protected:
    /// Shows a sprite on the item's own image at its native size; nothing for an empty sprite.
    void showSprite(const eng::Sprite& sprite);
};

}  // namespace game
