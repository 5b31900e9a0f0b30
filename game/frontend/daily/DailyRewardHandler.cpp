/*
 * Runs the surprise egg from the first look at the day to the payout of its stars.
 * checkIsRewardReadyForGiven() works out currentDay, and the later steps use it as the index into
 * the lists of eggs, gifts and stars. Control then passes through the icon, the dialog, the taps
 * in clickOnEgg(), appearReward() and claimReward(), which hands over to flyStarsToCounter().
 * Stored flags carry progress from one visit to the next, while the member flags order the steps
 * within a visit. Each flag is set before the show it belongs to, so a repeated tap finds the step
 * already taken.
 */
#include "game/frontend/daily/DailyRewardHandler.h"

#include <SDL.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/core/EconomyHandler.h"
#include "game/core/GameConstants.h"
#include "game/core/TimerHandler.h"
#include "game/framework/GameManager.h"
#include "game/framework/UiManager.h"

namespace game {
namespace {

namespace C = GameConstants;
using eng::GameObject;
using eng::Vec3;

// The icon reminds the child of the egg every 20 to 29 s.
constexpr int kIconWaitMin = 20, kIconWaitEnd = 30;
// Crack frames at which a piece of shell falls off, and which piece.
constexpr int kFirstPieceFrame = 5, kSecondPieceFrame = 6;
// Each tap squashes the egg upwards from its base, so the pieces on the floor stay put.
constexpr Vec3 kTapPunch{0.0f, 0.1f, 0.0f};
constexpr float kTapPunchSeconds = 0.25f;
// A piece of shell drops from the egg's side to where it rests on the floor.
constexpr float kPieceDrop = 190.0f;  // the egg's units (canvas units)
constexpr float kPieceDropSeconds = 0.45f;
constexpr float kGiftGrowSeconds = 2.0f;
constexpr float kGiftJumpPower = 5.0f;  // world units above the straight line
constexpr float kGiftJumpSeconds = 2.0f;
// A star flies for 0.5 s and the next leaves 0.1 s after it, so about five are in the air at once.
constexpr float kStarShrink = 0.5f, kStarFlySeconds = 0.5f, kBetweenStars = 0.1f;
// The counter icon pulses by as much as 0.58 to 0.65, whatever its resting size.
constexpr float kCounterPulse = 0.65f / 0.58f, kCounterPulseSeconds = 0.1f;
constexpr float kBeforeCounter = 0.5f, kBeforeClose = 0.5f;

// A key that was never written reads as 0, so an unset flag and a missing one mean the same.
int stored(const std::string& key) {
    return eng::PreferenceStore::current().getInt(key, 0);
}
// Flags are only ever raised to 1 here; nothing in this class lowers one again.
void store(const std::string& key) {
    eng::PreferenceStore::current().setInt(key, 1);
}
std::string dayKey(Literal prefix, int day) {
    return C::dailyKey(prefix, day);
}
// The key holds no day, so the hand points at an egg once in all, not once per day. The gift's key
// below works the same way.
std::string eggHintKey() {
    return C::subStepKey(C::dailyRewardHasGiven, C::SubStep::Egg_Click_Tutorial);
}
std::string giftHintKey() {
    return C::subStepKey(C::dailyRewardHasGiven, C::SubStep::Gift_Click_Tutorial);
}

// Gives null both for an index outside the list and for a reference that is empty. The helpers
// below accept null, so callers can pass the result straight on to them.
GameObject* at(const std::vector<DailyRewardHandler::ObjectRef>& list, int index) {
    if (index < 0 || index >= int(list.size())) return nullptr;
    return list[size_t(index)].get();
}
void setActive(GameObject* object, bool active) {
    if (object) object->setActive(active);
}
GameObject* parentOf(GameObject* object) {
    if (!object || !object->transform().parent()) return nullptr;
    return &object->transform().parent()->gameObject();
}
eng::Image* imageOf(GameObject* object) {
    return object ? object->getComponent<eng::Image>() : nullptr;
}
void playAnimation(GameObject* object) {
    if (auto* animation = object ? object->getComponent<eng::Animation>() : nullptr)
        animation->play();
}
void stopAnimation(GameObject* object) {
    if (auto* animation = object ? object->getComponent<eng::Animation>() : nullptr)
        animation->stop();
}
// The piece's present place is taken as its rest, so this must run only once per piece: a second
// call during the fall would take a point in mid-air as the floor. A piece resting at y = -300 is
// lifted to -110 and falls back to -300. It is lifted before it is shown, so it is not seen lying
// on the floor first.
void dropOntoTheFloor(GameObject& piece) {
    eng::Transform& t = piece.transform();
    const Vec3 rest = t.localPosition();
    t.setLocalPosition({rest.x, rest.y + kPieceDrop, rest.z});
    piece.setActive(true);
    eng::Tween::localMoveY(t, rest.y, kPieceDropSeconds).ease(eng::Ease::OutBounce);
}
void enableButton(GameObject* object, bool enabled) {
    if (auto* button = object ? object->getComponent<eng::Button>() : nullptr)
        button->setEnabled(enabled);
}

}  // namespace

// Looks the day up in a table of member pointers, so day 2 gives breakEgg3. The order of the table
// is what ties a day to its frames; shellPiecesOf() must keep the same order.
DailyRewardHandler::Frames* DailyRewardHandler::crackFramesOf(int day) {
    static constexpr Frames DailyRewardHandler::*kLists[] = {
        &DailyRewardHandler::breakEgg1, &DailyRewardHandler::breakEgg2,
        &DailyRewardHandler::breakEgg3, &DailyRewardHandler::breakEgg4,
        &DailyRewardHandler::breakEgg5, &DailyRewardHandler::breakEgg6,
        &DailyRewardHandler::breakEgg7};
    if (day < 0 || day >= int(std::size(kLists))) return nullptr;
    return &(this->*kLists[day]);
}

DailyRewardHandler::Frames* DailyRewardHandler::shellPiecesOf(int day) {
    static constexpr Frames DailyRewardHandler::*kLists[] = {
        &DailyRewardHandler::EggOnFloor1, &DailyRewardHandler::EggOnFloor2,
        &DailyRewardHandler::EggOnFloor3, &DailyRewardHandler::EggOnFloor4,
        &DailyRewardHandler::EggOnFloor5, &DailyRewardHandler::EggOnFloor6,
        &DailyRewardHandler::EggOnFloor7};
    if (day < 0 || day >= int(std::size(kLists))) return nullptr;
    return &(this->*kLists[day]);
}

// The cast only lets the const form share the lookup above, which picks an address and changes
// nothing.
const DailyRewardHandler::Frames* DailyRewardHandler::crackFramesOf(int day) const {
    return const_cast<DailyRewardHandler*>(this)->crackFramesOf(day);
}

const DailyRewardHandler::Frames* DailyRewardHandler::shellPiecesOf(int day) const {
    return const_cast<DailyRewardHandler*>(this)->shellPiecesOf(day);
}

// A day before the start (the clock was moved back) or past the last egg has no egg.
bool DailyRewardHandler::hasEgg(int day) const {
    // Both limits count: a row with nine eggs would still have none for day 7, as the crack frames
    // end at day 6. Callers rely on this test before they dereference the lists or index with
    // currentDay.
    return day >= 0 && day < int(eggs.size()) && crackFramesOf(day) != nullptr;
}

bool DailyRewardHandler::isDialogOpened(int day) const {
    return stored(dayKey(C::dailyRewardDaySave, day)) == 1;
}

// Logs a missing HUD but still returns null, so each caller has to test the result. clickOnEgg()
// reads uiManager directly instead, which keeps the log from filling with a line per tap.
UiManager* DailyRewardHandler::hud() const {
    UiManager* ui = uiManager.get();
    if (!ui) SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "the daily reward has no HUD");
    return ui;
}

// One source serves both the hit and the break sound, so the clip has to be set before it is
// played.
void DailyRewardHandler::playEggSound(const eng::AudioClip& clip) {
    if (!eggBreakSounds) return;
    eggBreakSounds->clip = clip;
    eggBreakSounds->play();
}

void DailyRewardHandler::checkIsRewardReadyForGiven() {
    // The first look fixes day 0, so it must not come before the tutorials are over.
    if (stored(std::string(C::isAllTutorialRun)) != 1) return;
    TimerHandler* timer = TimerHandler::instance.get();
    if (!timer) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "the daily reward has no day counter");
        return;
    }
    const std::string startKey(C::dailyRewardSAveMilliSecondPref);
    bool started = stored(std::string(C::dailyRewardFirstDaySave)) != 0;
    // The start is parsed only when the flag says there is one; on a first look there is nothing
    // to read and nothing to report.
    if (started && !TimerHandler::parseMilliSeconds(timer->getSavedMilliSeconds(startKey))) {
        // Without a readable start no day could ever come; the flags of the days already played
        // keep them from paying again.
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "the daily reward's start '%s' is unreadable; counting from today",
                     timer->getSavedMilliSeconds(startKey).c_str());
        started = false;
    }
    if (!started) {
        // The moment first: a flag without its moment is what the check above repairs.
        timer->saveCurrentMilliSeconds(startKey);
        store(std::string(C::dailyRewardFirstDaySave));
    }
    // The moment is read back from the store even when it was saved just above, so a first look
    // and a later visit count the day in the same way.
    currentDay = timer->GetCurrentDay(timer->getSavedMilliSeconds(startKey));

    // Today is left out and the count stops at the last egg: with seven eggs, day 3 visits eggs 0
    // to 2 and day 10 visits all seven. A negative day makes the loop run zero times, and hasEgg()
    // then refuses it below.
    const int pastDays = std::min(currentDay, int(eggs.size()));
    for (int p = 0; p < pastDays; ++p) {
        // An egg that was never opened is skipped and keeps its closed look, even though its day
        // is over.
        if (stored(dayKey(C::dailyRewardHasGiven, p)) != 1) continue;
        setActive(at(rewards, p), false);
        eng::Image* egg = imageOf(at(eggs, p));
        if (egg && p < int(lastEggFrames.size())) egg->sprite = lastEggFrames[size_t(p)];
    }
    giveRewardOfDay(currentDay);
}

// The animation's parent is what gets shown, because the icon is that parent. A second call while
// the icon is already up leaves the running loop alone, so two loops never play the same
// animation.
void DailyRewardHandler::giveRewardOfDay(int day) {
    if (!hasEgg(day) || isDialogOpened(day) || !dailyRewardIconAnim) return;
    setActive(parentOf(&dailyRewardIconAnim->gameObject()), true);
    if (!eng::Engine::get().routines().isRunning(iconRoutine_))
        iconRoutine_ = startRoutine(iconLoop());
}

// Plays at once and then after each wait. The loop has no end of its own;
// openDailyRewardDailogue() stops it through iconRoutine_.
eng::Routine DailyRewardHandler::iconLoop() {
    for (;;) {
        if (dailyRewardIconAnim) dailyRewardIconAnim->play();
        const int wait = eng::Engine::get().random().range(kIconWaitMin, kIconWaitEnd);
        co_await eng::waitSeconds(float(wait));
    }
}

void DailyRewardHandler::openDailyRewardDailogue() {
    // The day's one go was taken (the icon is hidden then; this guards any other caller).
    if (!hasEgg(currentDay) || isDialogOpened(currentDay)) return;
    store(dayKey(C::dailyRewardDaySave, currentDay));
    // The stored flag outlives the visit but this member does not. clickOnEgg() tests this one, so
    // an egg whose dialog was opened on an earlier visit ignores taps.
    dialogOpenedThisVisit_ = true;
    UiManager* ui = hud();
    if (ui) ui->hideMainUI();
    GameObject* egg = at(eggs, currentDay);
    playAnimation(egg);
    enableButton(egg, true);
    if (ui) ui->showDialogue(dailyReward.get());
    if (dailyRewardIconAnim) setActive(parentOf(&dailyRewardIconAnim->gameObject()), false);
    stopRoutine(iconRoutine_);  // nothing is left to remind the child of today
}

// Moves through three stages, told apart by isEggAppeared, counterOfAnim and isAwardAppeard. With
// eight crack frames, tap 1 brings out the big egg on frame 0, taps 2 to 8 show frames 1 to 7, and
// tap 9 opens the gift. In general n frames take n + 1 taps.
void DailyRewardHandler::clickOnEgg() {
    if (!hasEgg(currentDay) || !dialogOpenedThisVisit_ || isAwardAppeard) return;
    setActive(dailyReward.get(), false);
    UiManager* ui = uiManager.get();
    GameObject* bigEgg = eggAppearPos.get();
    eng::Image* bigEggImage = imageOf(bigEgg);

    if (!isEggAppeared) {
        isEggAppeared = true;
        // hasEgg() passed above, so neither lookup can return null here. The copies serve all the
        // later taps, which no longer need to look up the day's lists.
        breakEggAnim = *crackFramesOf(currentDay);
        breakEggOnFloor = *shellPiecesOf(currentDay);
        if (ui) {
            ui->buttonClickSound();
            ui->popUpAppearSound();
        }
        GameObject* gift = at(rewards, currentDay);
        // The gift is set in place now, while the egg is still closed; appearReward() starts its
        // jump from there.
        if (gift && giftPos) gift->transform().setPosition(giftPos->transform().position());
        GameObject* egg = at(eggs, currentDay);
        stopAnimation(egg);
        setActive(egg, false);
        if (bigEgg) {
            setActive(parentOf(bigEgg), true);
            eng::Transform& pieces = bigEgg->transform();
            // Stops at the shorter of the two, so a child without a sprite of its own keeps the
            // one it has.
            for (int k = 0; k < pieces.childCount() && k < int(breakEggOnFloor.size()); ++k)
                if (eng::Image* piece = imageOf(&pieces.child(k)->gameObject()))
                    piece->sprite = breakEggOnFloor[size_t(k)];
            if (bigEggImage && !breakEggAnim.empty()) bigEggImage->sprite = breakEggAnim[0];
            bigEgg->setActive(true);
            playAnimation(bigEgg);
        }
        // Frame 0 is already on show, so the next tap starts at frame 1. If the day has no frames,
        // that tap opens the gift directly.
        counterOfAnim = 1;
        if (stored(eggHintKey()) == 0) {
            store(eggHintKey());
            if (ui && bigEgg) ui->ActiveHandPointing(bigEgg->transform(), false);
        }
        return;
    }

    if (counterOfAnim < int(breakEggAnim.size())) {
        const eng::AudioClip* sound = &eggHitClip;
        if (bigEggImage) bigEggImage->sprite = breakEggAnim[size_t(counterOfAnim)];
        // The frame index picks the piece: frame 5 drops child 0 and frame 6 drops child 1, both
        // with the break sound instead of the hit. The counter only grows, so each piece falls
        // once. An egg with five frames or fewer drops none.
        if (counterOfAnim == kFirstPieceFrame || counterOfAnim == kSecondPieceFrame) {
            sound = &eggBreakClip;
            const int piece = counterOfAnim == kFirstPieceFrame ? 0 : 1;
            if (bigEgg && piece < bigEgg->transform().childCount())
                dropOntoTheFloor(bigEgg->transform().child(piece)->gameObject());
        }
        ++counterOfAnim;
        playEggSound(*sound);
        if (bigEgg) eng::Tween::punchScale(bigEgg->transform(), kTapPunch, kTapPunchSeconds);
        return;
    }

    // Set before anything else: from here the guard at the top turns further egg taps away, and
    // claimReward() begins to accept the claim.
    isAwardAppeard = true;
    if (ui) ui->offTutorial();
    store(dayKey(C::dailyRewardHasGiven, currentDay));
    appearReward();
}

void DailyRewardHandler::appearReward() {
    UiManager* ui = hud();
    if (breakParticles) breakParticles->play();
    if (ui) ui->popUpAppearSound();

    GameObject* bigEgg = eggAppearPos.get();
    if (bigEgg) {
        stopAnimation(bigEgg);
        // The last tap's punch may still be running, and a killed tween can leave the egg
        // squashed, so the scale is put back by hand. This also comes before the pieces' positions
        // are read, since the egg's scale affects them.
        eng::Tween::killTweensOf(bigEgg->transform());
        bigEgg->transform().setLocalScale({1.0f, 1.0f, 1.0f});
        // Centred on the origin the egg is drawn where it was; its pieces stay on the floor.
        eng::Transform& egg = bigEgg->transform();
        // Moving the egg carries its children along, so their world positions are noted first and
        // put back after the move. If the egg rises by 200, a piece at world y = -500 would go to
        // -300 without this.
        std::vector<Vec3> pieces;
        for (int k = 0; k < egg.childCount(); ++k) {
            eng::Tween::killTweensOf(*egg.child(k), true);  // a falling piece lands at once
            pieces.push_back(egg.child(k)->position());
        }
        if (eng::Image* image = imageOf(bigEgg)) {
            image->pivot = {0.5f, 0.5f};
            if (currentDay < int(lastEggFrames.size()))
                image->sprite = lastEggFrames[size_t(currentDay)];
            image->raycastTarget = false;  // the open egg leaves the gift to be tapped
        }
        enableButton(bigEgg, false);
        egg.setPosition({0.0f, 0.0f, egg.position().z});
        for (int k = 0; k < egg.childCount(); ++k) egg.child(k)->setPosition(pieces[size_t(k)]);
    }

    GameObject* gift = at(rewards, currentDay);
    if (!gift) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "day %d has no gift", currentDay);
        if (ui) ui->showMainUI();
        return;
    }
    // Written only once a gift is known to exist, so a day without one is not recorded as having a
    // decoration to show.
    store(dayKey(C::dailyGiftGiven, currentDay));
    gift->setActive(true);
    if (giftPos) gift->transform().setParent(&giftPos->transform());
    // Growing and jumping both take 2 s, so the gift reaches full size as it lands.
    eng::Tween::scale(gift->transform(), 1.0f, kGiftGrowSeconds);
    if (ui) ui->popUpAppearSound();
    // The egg was moved to the origin in x and y above, so that is where the gift lands. Without a
    // big egg it jumps on the spot.
    const Vec3 landing = bigEgg ? bigEgg->transform().position() : gift->transform().position();
    // The jump may end after the room is gone; the reference lets the callback notice that, where
    // a bare this would dangle.
    eng::Ref<DailyRewardHandler> self(this);
    eng::Tween::jump(gift->transform(), landing, kGiftJumpPower, 1, kGiftJumpSeconds)
        .onComplete([self] {
            if (!self) return;
            setActive(self->rays.get(), true);
            UiManager* hud = self->uiManager.get();
            if (hud) hud->playSparckleSound();
            if (stored(giftHintKey()) == 0) {
                store(giftHintKey());
                if (eng::Transform* claim = hud ? self->claimControl() : nullptr)
                    hud->ActiveHandPointing(*claim, false);
            }
        });
    // The HUD has been hidden since the dialog opened. It returns while the gift is still jumping,
    // so the counter is there for the stars to fly to.
    if (ui) ui->showMainUI();
}

// The hand is taken away before the guards, so a repeated tap clears it too. isClaimed then lets
// only the first valid tap through to the payment.
void DailyRewardHandler::claimReward() {
    UiManager* ui = hud();
    if (ui) ui->offTutorial();
    if (isClaimed || !isAwardAppeard || !hasEgg(currentDay)) return;
    isClaimed = true;
    // Paid in one write before the show: an interruption from here on has paid the day, once.
    int stars = 0;
    if (currentDay < int(numberOfStarsToAdd.size()))
        stars = numberOfStarsToAdd[size_t(currentDay)];
    else
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "day %d pays no stars", currentDay);
    if (EconomyHandler* economy = EconomyHandler::instance.get())
        economy->GET_SET_STARS_VALUE(stars);
    else
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "no economy store to pay %d stars", stars);
    // How many stars fly depends on the gift's children, not on the amount paid, so the two can
    // differ.
    startRoutine(flyStarsToCounter(at(rewards, currentDay)));
}

// The gift comes as a reference held by the routine, since it may disappear during one of the
// waits. A gift with six children sends five stars, as the last child is the claim control, hidden
// at once so that it cannot be tapped again.
eng::Routine DailyRewardHandler::flyStarsToCounter(eng::Ref<GameObject> gift) {
    if (!gift) co_return;
    const int children = gift->transform().childCount();
    if (children > 0) gift->transform().child(children - 1)->gameObject().setActive(false);
    if (uiManager) uiManager->playStarCountSound();

    eng::Ref<eng::Image> counter = uiManager ? uiManager->starsIcon : eng::Ref<eng::Image>{};
    // The resting size is read once, before the first pulse. Each pulse starts from this value and
    // not from the icon's current scale, so pulses that are cut short cannot add up to a growing
    // icon.
    const Vec3 rest = counter ? counter->transform().localScale() : Vec3{1.0f, 1.0f, 1.0f};
    std::vector<eng::Ref<GameObject>> stars;
    for (int i = 0; i < children - 1; ++i)
        stars.emplace_back(&gift->transform().child(i)->gameObject());
    for (auto& star : stars) {
        if (!star) continue;
        eng::Tween::scale(star->transform(), kStarShrink, kStarFlySeconds);
        if (counter)
            eng::Tween::move(star->transform(), counter->transform().position(), kStarFlySeconds);
        co_await eng::waitSeconds(kBetweenStars);
        if (!counter) continue;
        eng::Transform& icon = counter->transform();
        // A pulse takes 0.2 s but the stars are 0.1 s apart, so the previous pulse is normally
        // still running and would fight the new one over the scale.
        eng::Tween::killTweensOf(icon);
        eng::Tween::sequence(&counter->gameObject())
            .append(eng::Tween::scale(icon, rest * kCounterPulse, kCounterPulseSeconds))
            .append(eng::Tween::scale(icon, rest, kCounterPulseSeconds));
    }
    if (counter) {
        eng::Tween::killTweensOf(counter->transform());
        counter->transform().setLocalScale(rest);
    }
    // The last star left 0.1 s ago and flies for 0.5 s, so it lands about 0.1 s before the counter
    // starts to run.
    co_await eng::waitSeconds(kBeforeCounter);
    if (uiManager) uiManager->playStarsCounter();
    co_await eng::waitSeconds(kBeforeClose);
    setActive(parentOf(dailyReward.get()), false);
    if (uiManager && rays) uiManager->closeDialogue(parentOf(rays.get()));
    // The gift now stands in the room.
    if (uiManager && uiManager->gameManager) uiManager->gameManager->giveGifts();
}

// Where the child taps to claim today's gift: the button of its claim control.
eng::Transform* DailyRewardHandler::claimControl() const {
    // The claim control is the gift's last child and its button is that control's first child. A
    // control without children is pointed at itself, and a gift without children gives null.
    GameObject* gift = at(rewards, currentDay);
    if (!gift || gift->transform().childCount() == 0) return nullptr;
    eng::Transform* claim = gift->transform().child(gift->transform().childCount() - 1);
    return claim->childCount() > 0 ? claim->child(0) : claim;
}

}  // namespace game
