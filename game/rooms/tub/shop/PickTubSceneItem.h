#pragma once
// An entry of the tub room's shop. Buying a soap or a bath bomb takes its price in stars (the
// star dialog opens when they do not cover it), flies a star for every five of them to the
// counter, lands a copy in the shop basket and stores one more of the kind; the copy moves onto
// the shelf when the shop closes. A toy entry gives its toy for nothing: it lands in the basket
// and then floats in the tub. A video entry is free.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/routine/Routine.h"
#include "game/framework/touch/PickItemFromShop.h"

namespace game {

class TubManager;
class TubSceneThings;

class PickTubSceneItem : public PickItemFromShop {
  public:
    /// Seconds a bought item takes into its basket slot.
    static constexpr float kToBasketSeconds = 0.3f;
    /// Stars that one flying star stands for.
    static constexpr int kStarsPerFlyingStar = 5;

    eng::Ref<TubManager> tubManager;
    /// What a consumable entry sells: a soap or a bath bomb template.
    eng::Ref<TubSceneThings> tubSceneThings;
    /// What a toy entry gives: a template with a Toy.
    eng::Ref<eng::GameObject> toy;
    eng::Ref<eng::GameObject> starClone;
    eng::Ref<eng::GameObject> watchVideoBase;
    /// The slots of the shop basket.
    std::vector<eng::Ref<eng::GameObject>> basketPosition;
    /// Where the flying stars live.
    eng::Ref<eng::GameObject> parent;
    eng::Ref<eng::GameObject> positionOfStart, positionOfEnd;
    /// Found when the entry starts: the text on the second child of its second child.
    eng::Ref<eng::Text> priceText;
    /// The basket slot of the last purchase.
    int randomNumber = 0;
    bool isWatchVideoDependent = false;
    eng::Ref<eng::AudioSource> itemBuySounds;
    /// Played on itemBuySounds when the balance is too low for the price.
    eng::AudioClip noStarsSound;

    void start() override;
    void clickOnItem() override;
    void clickOnToyItem();
    /// One star per five stars of the price flies to the counter, 0.2 s apart.
    eng::Routine playAnimationOfStars();
    void unlockItemAfterWatchingAd();

  private:
    /// Draws a basket slot into randomNumber; null when the basket has none.
    eng::Transform* pickBasketSlot();
    /// Puts a fresh copy into a slot: local scale 1, collider on, sliding to the slot's place.
    void intoSlot(eng::GameObject& copy, eng::Transform& slot, eng::GameObject& colliderOwner);
    void makeFree();
};

}  // namespace game
