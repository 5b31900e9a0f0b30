#pragma once
// A shelf or rack with three levels. Any held item may be put on it while it is open; the item
// goes to the level at or below the height where it was let go.
#include <vector>

#include "game/framework/holders/Holder.h"

namespace game {

class Touch_Drag;

class PlacementHolder : public Holder {
  public:
    static constexpr float kPlaceSeconds = 0.3f;
    /// The three levels, the highest first.
    std::vector<eng::Ref<eng::GameObject>> positions;
    /// A closed rack (its door shut) takes nothing.
    bool isOpened = true;

    void onCollisionEnter2D(eng::Collision2D& collision) override;
    void onCollisionExit2D(eng::Collision2D& collision) override;
    void onCollisionStay2D(eng::Collision2D& collision) override;
    void placeItemOnHolder(eng::GameObject& item) override;

  protected:
    /// Puts the item under its level; slideToLevel moves it down onto the level's height.
    void placeOnLevel(eng::GameObject& item, bool slideToLevel);

  private:
    bool accepts(const eng::Collision2D& collision) const;
    eng::Transform* levelFor(float worldY) const;
};

}  // namespace game
