#pragma once
// A bath bomb on the tub room's shelf. Dragged and let go anywhere, it is used up: its sound
// over the plop of landing, the previous bomb's effect goes away, the water takes this bomb's look,
// its effect objects appear and the bath meter rises by a third. A bomb that is only tapped goes
// back to its slot on the shelf.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "game/core/GameConstants.h"
#include "game/rooms/tub/TubSceneThings.h"

namespace game {

class BombEffect : public TubSceneThings {
  public:
    /// Meter raise of one bomb: three make 0.99, so the fourth pays unless soap or shower helped.
    static constexpr float kMeterRaise = 0.33f;

    BOMBEFFECT bOMBEFFECT = BOMBEFFECT::CHOCOLATE;
    /// Shown when the bomb is used.
    std::vector<eng::Ref<eng::GameObject>> effectImages;
    /// The water's look with this bomb, one sprite per water layer.
    std::vector<eng::Sprite> waterLayers;
    /// The tub's water layers, as many as waterLayers.
    std::vector<eng::Ref<eng::Image>> waterLayerImages;
    /// Outlives the bomb, which is gone at the end of the frame it fires in.
    eng::Ref<eng::AudioSource> bombEffectSound;
    /// One is chosen at random for each bomb.
    std::vector<eng::AudioClip> bombEffectSoundClips;
    /// The plop of the bomb landing in the water, played over the kind's sound.
    eng::AudioClip landSound;

    void onPointerDown(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;

    void makeClonesOfRemaingItems() override;
    void itemBought() override;
    void itemUsed(int numberOfItems) override;
    /// Uses the bomb up; kinds with an animated effect start it after this.
    virtual void giveEffect();

  private:
    /// Back into the slot the pick-up took it from.
    void returnToSlot();

    // The slot on the shelf the last pick-up took the bomb from.
    eng::Vec3 slotAt_{};
    int slotIndex_ = 0;
};

}  // namespace game
