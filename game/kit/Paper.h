#pragma once
// A paper tissue: clean while held, crumpled once used; the dustbin swallows it.
#include "engine/render/Sprite.h"
#include "game/framework/touch/Touch_Drag.h"

namespace game {

class Paper : public Touch_Drag {
  public:
    /// Shown while a clean paper is held.
    eng::Sprite holding;
    /// Shown once the paper is used.
    eng::Sprite through;
    bool isUSed = false;

    void onPointerDown(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;
};

}  // namespace game
