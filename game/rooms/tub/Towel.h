#pragma once
// A towel: crumpled in the hand, folded at rest. Rubbed over the wet unicorn it dries it.
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "game/rooms/tub/TubSceneThings.h"

namespace game {

class Towel : public TubSceneThings {
  public:
    eng::Sprite holdingSprite, placeSprite;
    eng::Ref<eng::AudioSource> towelSound;

    void onPointerDown(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;
};

}  // namespace game
