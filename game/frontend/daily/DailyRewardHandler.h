#pragma once
// The surprise egg of the day in the living room. Once all first-time tutorials have run, the
// first look fixes day 0; each later day until the last egg shows an icon. The icon opens a row
// of eggs, one per day; today's egg is tapped until it cracks open, a gift jumps out, and
// claiming the gift flies its stars into the HUD's star counter.
//
// What is stored, per day d: the dialog was opened ("dailyRewardDaySave" d), the egg was opened
// ("dailyRewardHasGiven" d), and the gift was given and may be shown as a decoration by the rooms
// ("dailyGiftGiven" d). A day has one go: once its dialog has been opened the icon does not come
// back that day, so an egg opened but not claimed (the room was left, the game was stopped) is
// not paid again. The claim adds the stars in one write before anything of it is shown, so a kill
// during the star show has paid once and a kill before the tap has paid nothing.
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "game/core/Literal.h"

namespace game {

class UiManager;

class DailyRewardHandler : public eng::Component {
  public:
    using ObjectRef = eng::Ref<eng::GameObject>;
    using Frames = std::vector<eng::Sprite>;

    eng::Ref<UiManager> uiManager;
    /// Light behind the opened gift; its parent is the gift dialog.
    ObjectRef rays;
    /// The dialog with the row of eggs.
    ObjectRef dailyReward;
    /// One egg per day (image, button, animation), index = day.
    std::vector<ObjectRef> eggs;
    /// One gift per day: star images, then the claim control as the last child.
    std::vector<ObjectRef> rewards;
    /// The big egg (image, animation, button); its children are the broken-shell pieces.
    ObjectRef eggAppearPos;
    /// Where the gift is shown and where the hand points.
    ObjectRef giftPos;
    /// Crack frames of the big egg for days 0 to 6.
    Frames breakEgg1, breakEgg2, breakEgg3, breakEgg4, breakEgg5, breakEgg6, breakEgg7;
    /// Shell pieces for days 0 to 6, one per child of eggAppearPos.
    Frames EggOnFloor1, EggOnFloor2, EggOnFloor3, EggOnFloor4, EggOnFloor5, EggOnFloor6,
        EggOnFloor7;
    /// The opened look of each day's egg.
    Frames lastEggFrames;
    /// The icon's attention animation; the icon is this object's parent.
    eng::Ref<eng::Animation> dailyRewardIconAnim;
    /// Stars paid by each day's gift, index = day.
    std::vector<int> numberOfStarsToAdd;
    eng::Ref<eng::ParticleSystem> breakParticles;
    eng::Ref<eng::AudioSource> eggBreakSounds;
    eng::AudioClip eggHitClip, eggBreakClip;

    // Today's egg, for this visit.
    Frames breakEggAnim, breakEggOnFloor;
    int currentDay = -1;
    bool isEggAppeared = false;
    bool isAwardAppeard = false;
    bool isClaimed = false;
    int counterOfAnim = 0;

    /// The living room's look for a reward, 1 s after it starts: fixes day 0 on the first look,
    /// shows the eggs of earlier days as opened, and offers today's egg. Nothing happens before
    /// every first-time tutorial has run.
    void checkIsRewardReadyForGiven();
    /// Shows the icon when the day has an egg whose dialog has not been opened.
    void giveRewardOfDay(int day);
    /// The icon's action: opens the row of eggs with today's egg wiggling, once a day.
    void openDailyRewardDailogue();
    /// Today's egg's action, each tap: the first brings out the big egg, each later one cracks
    /// it a frame further, and the tap after the last frame opens the gift.
    void clickOnEgg();
    /// Opens the gift: sparkles, and the gift jumps out of the egg.
    void appearReward();
    /// The gift's claim control: pays the day's stars once and flies them into the counter.
    void claimReward();

    /// The crack frames of a day's egg (breakEgg1 for day 0 ...); null outside days 0 to 6.
    Frames* crackFramesOf(int day);
    const Frames* crackFramesOf(int day) const;
    /// The shell pieces of a day's egg (EggOnFloor1 for day 0 ...); null outside days 0 to 6.
    Frames* shellPiecesOf(int day);
    const Frames* shellPiecesOf(int day) const;

  private:
    bool hasEgg(int day) const;
    bool isDialogOpened(int day) const;
    UiManager* hud() const;
    eng::Transform* claimControl() const;
    void playEggSound(const eng::AudioClip& clip);
    eng::Routine iconLoop();
    eng::Routine flyStarsToCounter(eng::Ref<eng::GameObject> gift);

    eng::RoutineHandle iconRoutine_;
    // The day's go belongs to the visit that opened its dialog; the egg answers only there.
    bool dialogOpenedThisVisit_ = false;
};

}  // namespace game
