#pragma once
// A hook that takes hanging things (objects with an Item). The item slides onto the hook's
// height where it was let go and hangs unmirrored.
#include "game/framework/holders/Holder.h"

namespace game {

class HangHolder : public Holder {
  public:
    static constexpr float kHangSeconds = 0.3f;
    /// The hook: the item hangs under it at its height.
    eng::Ref<eng::GameObject> position;

    void onCollisionEnter2D(eng::Collision2D& collision) override;
    void onCollisionExit2D(eng::Collision2D& collision) override;
    void onCollisionStay2D(eng::Collision2D& collision) override;
    void placeItemOnHolder(eng::GameObject& item) override;
};

}  // namespace game
