#pragma once
// A lock over a tool or a toy that the child buys with stars: the colouring book's locked pens and
// stickers, the toilet's locked spray. A tap pays the price (or opens the more-stars dialog when
// the balance is short), flies a star for every five of it to the counter, pulses the star icon and
// takes the lock away. A permanent lock stays open once bought; any other comes back next visit.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/routine/Routine.h"

namespace game {

class UiManager;

class DrawingAssetUnlock : public eng::Component {
  public:
    /// Stars that one flying star stands for.
    static constexpr int kStarsPerFlyingStar = 5;
    /// Seconds of each half of the star icon's pulse.
    static constexpr float kIconPulseSeconds = 0.3f;

    eng::Ref<UiManager> uiManager;
    /// The hidden star every flying star is a copy of.
    eng::Ref<eng::GameObject> starClone;
    /// The HUD's star icon, pulsed when the stars land.
    eng::Ref<eng::GameObject> parentToAnimate;
    /// Where the flying stars live, where they pop and where they land.
    eng::Ref<eng::GameObject> parent, positionOfStart, positionOfEnd;
    int numbeOfStars = 0;
    float scaleFrom = 1.2f, scaleTo = 1.0f;
    /// The stored key of this lock: 1 once bought.
    std::string nameOfIcon;
    bool isPermanentUnlock = false;
    /// Kept for the data that sets it; nothing reads it.
    bool isSprayLocked = false;
    bool isClicked = false;
    eng::Ref<eng::Text> priceText;
    /// Called when the lock comes off (bought now, or bought before for a permanent lock): the
    /// toilet marks its spray unlocked here.
    std::function<void()> onUnlocked;

    void start() override;
    /// The lock's button: pays, or asks for more stars.
    void unlockItem();

  private:
    eng::Routine playAnimationOfStars();
    void removeLock();
};

}  // namespace game
