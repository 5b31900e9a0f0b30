#pragma once
// The tub room. A bath is three passes the child makes by dragging: soap until the unicorn is
// covered in lather, shower it away (the unicorn is now wet), dry it with a towel. Every pass
// raises the bath meter, which empties the first time a soap, shower or bomb is picked up in a
// visit; the stars come once per visit when a check finds the meter full. The shelf holds one
// copy per stored soap and bomb; the shop sells more. The first bath is a lesson with a hand.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Image.h"
#include "game/core/GameConstants.h"
#include "game/framework/GameManager.h"
#include "game/kit/HintSource.h"

namespace game {

class Basket_Character;
class BathRoomshower;
class Touch;
class TubSceneThings;
class WaterSlpashes;

class TubManager : public GameManager, public HintSource {
  public:
    using Objects = std::vector<eng::Ref<eng::GameObject>>;
    using Images = std::vector<eng::Ref<eng::Image>>;

    /// Share of lathered spots at which the soap pass counts as full.
    static constexpr float kFullPass = 0.95f;
    /// More lathered spots than this show the "well done" hint on the first bath.
    static constexpr int kHintSpots = 58;
    /// Meter raise of the first soap contact of each soap.
    static constexpr float kSoapRaise = 0.2f;

    /// One template per consumable kind; the shelf is filled from them at start.
    std::vector<eng::Ref<TubSceneThings>> allTubItems;
    /// The items on the shelf and in the shop basket in this visit.
    std::vector<eng::Ref<TubSceneThings>> selectedItems;
    eng::Ref<Basket_Character> basket_Character;
    eng::Ref<WaterSlpashes> waterSlpashes;
    eng::Ref<eng::GameObject> tubShop;
    /// Empty-slot markers of the shelf.
    Objects plusSign;
    /// Every bath bomb's effect objects.
    Objects effectsOfBath;
    /// Bubbles while the soap works.
    eng::Ref<eng::ParticleSystem> bublesPS;
    /// Switched off while the shop is open.
    std::vector<eng::Ref<eng::BoxCollider2D>> boxColliders;
    /// The head that runs the shower lesson.
    eng::Ref<BathRoomshower> defaultShower;
    /// The shelf's content.
    eng::Ref<eng::GameObject> scrollParent;
    // Anchors of the tutorial hand.
    eng::Ref<eng::GameObject> soapPos, towelPos, towelDrag1, towelDrag2, showerPos;
    /// Where a toy from the shop lands in the tub.
    Objects positionOfToys;
    // Body of the basket unicorn.
    Images legBImages, armBImages, handBImages, faceBImages;
    eng::Ref<eng::Image> bodyBImage, hornBImage;
    /// Towels take pointer input once ActiveTowells() has run.
    Images towells;
    /// The image that carries the wet sheen.
    eng::Ref<eng::Image> waterSplashesOnFace;
    /// Task bar of the soap and shower passes (its parent is the frame), and of the towel pass.
    eng::Ref<eng::Image> fillBar, towellBar;
    eng::Ref<eng::Animation> tubAnimation;
    /// The lather spots on the unicorn.
    Images bubles;
    /// "Well done" hint of the first bath.
    eng::Ref<eng::GameObject> fin;
    /// A new player owns no soap: the first bath gives one of this kind for its lesson.
    SoapNumber lessonSoap = SoapNumber::ONE;

    /// A soap has touched the lather in this visit.
    bool isSoapApplied = false;
    float soapBarStatus = 0.0f;
    float showerBarStatus = 0.0f;
    float numberOfBubles = 0.0f;
    /// The meter has been emptied in this visit.
    bool isValueDeleted = false;

    /// The tub room's manager an item reaches through its touch hub, or null elsewhere.
    static TubManager* of(const Touch& item);

    void startGame() override;
    void updateBodyOfBasketCharacter();
    /// Forever: the bath animation, then 4 to 9 s of rest.
    eng::Routine playCharacterAnimations();

    // Task bars.
    void activeTaskBar();
    void disableTaskBar();
    void activeTaskBarTowell();
    void disableTaskBarTowell();
    void setFillBarOfTaskToZero();
    void setSoapTaskBar();
    void setShowerBarStatus();

    /// Empties the bath meter, once per visit.
    void deleteValueOfTubScene();
    void makeAllCollidersActive();
    /// The check after a soap contact or a shower: a finished pass pays when the meter is full.
    void checkISAllDirtValueDone(bool isFromShower);
    void giveStarsIfAvailable();
    void ActiveTowells();

    // The shelf.
    /// The shop closed: every bought item moves from the basket onto the shelf.
    void sendAllItemInScroll();
    void adjustPluseStrength();
    void adjustPlusSignOnTable(int chilNumber);
    /// The shop opened: the room's colliders rest and the hand goes.
    void disableBoxCollider();

    void playTowelTutorial();
    void playUseTowelTutorial();
    /// Stops the tub's animation and hides every bomb's effect.
    void offPriviousEffect();
    void DOThis2() {}

    /// A stuck child is shown the soap, then the shower while lather is on, then a towel while
    /// the unicorn is wet.
    eng::Transform* hintTarget(const std::string& step) override;

  private:
    void giveLessonSoapIfNoneOwned();
    /// The hand taps on the shelf's first soap, when there is one.
    void pointAtTheSoap();
    /// Lathered (or, with lathered false, washed) spots.
    int countSpots(bool lathered) const;
    bool latherShows() const;
    bool soapOnShelf() const;
    void showFrameOf(const eng::Ref<eng::Image>& bar, bool shown);
};

}  // namespace game
