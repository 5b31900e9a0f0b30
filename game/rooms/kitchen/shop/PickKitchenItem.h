#pragma once
// An entry of the kitchen's shop. Buying a food or a drink takes its price in stars (the star
// dialog opens when they do not cover it), flies a star for every five of them to the counter,
// slides a copy into the shop basket, stores one more of the kind and cheers the basket unicorn.
// The copy joins the kitchen's basket and is served on a plate at the next lay-out. A video entry
// is free.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/routine/Routine.h"
#include "game/framework/touch/PickItemFromShop.h"

namespace game {

class FoodItems;
class KitchenManager;

class PickKitchenItem : public PickItemFromShop {
  public:
    /// Seconds a bought item takes into its basket slot.
    static constexpr float kToBasketSeconds = 0.6f;
    /// Stars that one flying star stands for.
    static constexpr int kStarsPerFlyingStar = 5;

    eng::Ref<KitchenManager> kitchenManager;
    /// The template of the food or drink this entry sells.
    eng::Ref<FoodItems> foodItems;
    eng::Ref<eng::GameObject> starClone;
    eng::Ref<eng::GameObject> watchVideoBase;
    /// The slots of the shop basket.
    std::vector<eng::Ref<eng::GameObject>> basketPosition;
    /// Where the flying stars live.
    eng::Ref<eng::GameObject> parent;
    eng::Ref<eng::GameObject> positionOfStart, positionOfEnd;
    /// The basket slot of the last purchase.
    int randomNumber = 0;
    bool isWatchVideoDependent = false;
    /// Found when the entry starts: the text on the second child of its second child.
    eng::Ref<eng::Text> priceText;
    eng::Ref<eng::AudioSource> itemBuySounds;
    /// Played on itemBuySounds when the balance is too low for the price.
    eng::AudioClip noStarsSound;

    void start() override;
    void clickOnItem() override;
    /// One star per five stars of the price flies to the counter, 0.2 s apart.
    eng::Routine playAnimationOfStars();

  private:
    /// A copy of the template in a random basket slot, on its way there; null without a slot.
    FoodItems* copyIntoBasket();
};

}  // namespace game
