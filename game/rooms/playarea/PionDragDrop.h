#pragma once
// The piano at the back of the room as a toy: it lifts where it stands and follows the finger
// without leaving its place in the room, and carried onto the unicorn it comes to the front.
#include "game/rooms/playarea/PlayingInstrument.h"

namespace game {

class PionDragDrop : public PlayingInstrument {
  public:
    /// Where the piano stands when it is put in place.
    eng::Ref<eng::GameObject> pianoPos;

    void onPointerDown(eng::PointerEventData& e) override;
    void onDrag(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;
    void placeItemOnPosition() override;
};

}  // namespace game
