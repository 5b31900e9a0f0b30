#pragma once
// The towel stand: a scarf let go over it is folded over the bar.
#include "game/framework/holders/Holder.h"

namespace game {

class Head_Scarf_Holder : public Holder {
  public:
    static constexpr float kHangSeconds = 0.3f;
    /// Where the folded scarf sits.
    eng::Ref<eng::GameObject> towelPos;

    void onCollisionEnter2D(eng::Collision2D& collision) override;
    void onCollisionExit2D(eng::Collision2D& collision) override;
    void onCollisionStay2D(eng::Collision2D& collision) override;
    void placeItemOnHolder(eng::GameObject& item) override;
};

}  // namespace game
