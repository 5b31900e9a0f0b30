/*
 * Sells one locked item for stars. start hooks the button up and takes a permanent lock off at
 * once if its key is stored; otherwise a tap goes through unlockItem, which charges the price and
 * hands over to a routine that flies the stars, pulses the icon and removes the lock. Both ways
 * end in removeLock, which destroys this object.
 */
#include "game/kit/DrawingAssetUnlock.h"

#include <SDL.h>

#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/core/EconomyHandler.h"
#include "game/framework/UiManager.h"
#include "game/kit/StarFlight.h"

namespace game {

void DrawingAssetUnlock::start() {
    if (auto* button = gameObject().getComponent<eng::Button>())
        button->onClick.addListener([self = eng::Ref<DrawingAssetUnlock>(this)] {
            if (self) self->unlockItem();
        });
    else
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "star lock '%s' has no button to tap",
                    gameObject().name().c_str());
    if (priceText) priceText->text = std::to_string(numbeOfStars);
    if (isPermanentUnlock && !nameOfIcon.empty() &&
        eng::PreferenceStore::current().getInt(nameOfIcon, 0) == 1)
        removeLock();
}

void DrawingAssetUnlock::unlockItem() {
    if (uiManager) uiManager->buttonClickSound();
    EconomyHandler* economy = EconomyHandler::instance.get();
    if (!economy) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "star lock '%s' has no star balance to pay from",
                    gameObject().name().c_str());
        return;
    }
    if (economy->GET_SET_STARS_VALUE() < numbeOfStars) {
        if (uiManager) uiManager->showMoreStarsWatchVideo();
        return;
    }
    // The lock stays in place while the stars fly, so this flag keeps a further tap from paying
    // twice.
    if (isClicked) return;
    isClicked = true;
    if (!nameOfIcon.empty()) eng::PreferenceStore::current().setInt(nameOfIcon, 1);
    economy->SUBTRACT_FROM_STARS(numbeOfStars);
    startRoutine(playAnimationOfStars());
}

eng::Routine DrawingAssetUnlock::playAnimationOfStars() {
    // Whole division: a price of 12 sends 2 stars, and one below 5 sends none.
    const int flying = numbeOfStars / kStarsPerFlyingStar;
    eng::Ref<UiManager> hud = uiManager;
    co_await flyStars({starClone, parent, positionOfStart, positionOfEnd,
                       [hud] {
                           if (hud) hud->playStarCountSound();
                       }},
                      flying, nullptr);
    if (parentToAnimate) {
        eng::Transform& icon = parentToAnimate->transform();
        eng::Tween::killTweensOf(icon);
        // removeLock destroys this object before the pulse is over, so the callback carries its
        // own icon reference and scale.
        eng::Tween::scale(icon, scaleFrom, kIconPulseSeconds)
            .onComplete([icon = parentToAnimate, to = scaleTo] {
                if (icon) eng::Tween::scale(icon->transform(), to, kIconPulseSeconds);
            });
    }
    if (uiManager) uiManager->playStarsCounter();
    removeLock();
}

void DrawingAssetUnlock::removeLock() {
    // Called before the destroy, because the callback is a member of the object that goes away.
    if (onUnlocked) onUnlocked();
    eng::GameObject::destroy(&gameObject());
}

}  // namespace game
