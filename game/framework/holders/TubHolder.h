#pragma once
// The bath water: it takes items like a shelf, and floaters stay where they were let go and
// start bobbing there.
#include "game/framework/holders/PlacementHolder.h"

namespace game {

class TubHolder : public PlacementHolder {
  public:
    void placeItemOnHolder(eng::GameObject& item) override;
};

}  // namespace game
