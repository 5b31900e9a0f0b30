#pragma once
// A toy the child can pick up, drag and drop into the basket; anywhere else it slides home.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"

namespace sampler {

class SamplerBasket;

class SamplerDragItem : public eng::Component,
                        public eng::IPointerDownHandler,
                        public eng::IDragHandler,
                        public eng::IPointerUpHandler {
  public:
    eng::Ref<SamplerBasket> basket;
    /// Called when the toy is picked up.
    std::function<void()> onPickedUp;
    /// Called when the toy lands in the basket or back home.
    std::function<void(bool inBasket)> onDropped;

    void start() override;
    void onPointerDown(eng::PointerEventData& e) override;
    void onDrag(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;

  private:
    eng::Vec3 home_;
    bool held_ = false;
};

}  // namespace sampler
