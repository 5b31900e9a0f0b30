#pragma once
// The kitchen. Food and drink stand on a row of plates, one kind per plate; the child drags them
// to the unicorn's mouth, the kitchen meter rises with each of the first three in a visit, and
// the unicorn's face gets dirty. Wiping it clean with tissues asks for more food and, with a full
// meter, pays the stars. Stocked food waits in the basket until a plate is free. On the first
// visit only the first plate is there, with the feeding bottle, and a hand shows the way.
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "game/core/GameConstants.h"
#include "game/framework/GameManager.h"
#include "game/kit/HintSource.h"
#include "game/kit/TissueWatcher.h"

namespace game {

class Basket_Character;
class CharacterEating;
class DirtOnFace;
class FoodItems;
class Plate;
class Touch;

class KitchenManager : public GameManager, public TissueWatcher, public HintSource {
  public:
    using Images = std::vector<eng::Ref<eng::Image>>;

    /// Seconds the thinking bubble shows a food, and stays hidden after it.
    static constexpr float kBubbleSeconds = 2.0f;
    /// Seconds the feeder's task bar takes to fill.
    static constexpr float kFeederBarSeconds = 5.0f;

    /// The basket: owned items not on a plate, in order of arrival.
    std::vector<eng::Ref<FoodItems>> selectedItems;
    /// One template per stocked kind.
    std::vector<eng::Ref<FoodItems>> allItemsOfKitchen;
    /// Plate 0 is the only one of the first visit.
    std::vector<eng::Ref<Plate>> plates;
    eng::Ref<Basket_Character> basket_Character;
    eng::Ref<eng::GameObject> feederPos;
    eng::Ref<DirtOnFace> dirtOnFace;
    /// The wiping hand goes from dirt1 to dirt2.
    eng::Ref<eng::GameObject> dirt1, dirt2;
    /// Its first child's image shows the food asked for.
    eng::Ref<eng::GameObject> bubleForAskingFood;
    eng::Ref<eng::GameObject> kitchenShop;
    eng::Ref<eng::GameObject> shopButton;
    /// The box a fresh tissue waits in, and the porridge's spoon, which is always there.
    eng::Ref<eng::GameObject> tissueBox, spoon;
    /// Lip colour by character number, each channel 0..255.
    std::vector<float> r, g, b;
    Images legBImages, armBImages, handBImages, faceBImages;
    eng::Ref<eng::Image> bodyBImage, hornBImage;
    eng::Ref<eng::Image> eatingLip;
    Sprites fruitsIcons;
    /// The kitchen's task bar; its parent is the bar's frame.
    eng::Ref<eng::Image> fillBar;
    EATINGTHINGS eatingItemsInList = EATINGTHINGS::ITEM1;
    JuiceThings juiceItemsInList = JuiceThings::JUICE_THING_1;
    /// At most this many items of a kind are made at once; the plate's label counts the rest.
    int liveCopiesPerKind = 5;

    /// The kitchen's manager an item reaches through its touch hub, or null elsewhere.
    static KitchenManager* of(const Touch& item);

    void startGame() override;
    void setBubleThings(int bubleNumber) override;

    /// Asks for food in the thinking bubble while the basket is empty.
    void playFruitsSuggestions();
    void updateBodyOfBasketCharacter();
    void changeColorOfLips(float rValue, float gValue, float bValue);
    /// Lays basket items out on the free plates, one kind per plate; the rest wait hidden.
    void sendNextItemsIfAvailable();
    /// Items that stand on a plate leave the basket.
    void checkIfItemsAvailableInPLate();
    void disableAllItemsInBasket();
    void playTutorialForCleanDirt();
    /// With a full meter: every plate and the shop button, and the stars (once per visit).
    void giveStarsIfAvaialable();
    void activeTaskBar();
    void disableTaskBar();
    void fillFeederTaskBar();
    /// The bar shows how much of the dirt is wiped.
    void setFillBarOfTask();

    CharacterEating* eater() const;

    // The tissues: the first one teaches wiping, a held one shows the dirt left on the bar.
    void tissueFirstPicked() override { playTutorialForCleanDirt(); }
    void tissuePicked() override;
    void tissueReleased() override { disableTaskBar(); }

    /// A stuck child is shown food on a plate (else the porridge) while the face is clean, a
    /// tissue while it is not.
    eng::Transform* hintTarget(const std::string& step) override;

  private:
    eng::Routine askForFood();
    void showPlatesForPlay();
    void layOutKind(Plate& plate, const FoodItems& first);
};

}  // namespace game
