/*
 * Bursts a throwaway copy of the sweet, so the hidden original can serve the next bomb.
 * startGivingEffect hides the old splashes, copies the object and starts burst on the copy. There
 * the clips play, the children fly to the splash of the same index, the splashes are shown in
 * turn, and the copy dives towards the particle system and destroys itself.
 */
#include "game/rooms/tub/bombs/CandyEffect.h"

#include <SDL.h>

#include "engine/anim/Animation.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"

namespace game {

namespace {

// Seconds of the burst, in the order it happens.
constexpr float kClipWaits[] = {0.2f, 0.6f, 1.0f};
constexpr float kPieceOut = 0.1f;
constexpr float kPiecesRest = 1.0f;
constexpr float kPieceSettle = 0.2f;
constexpr float kSplashesShown = 1.0f;
constexpr float kDive = 0.3f;
constexpr float kBeforeBurst = 0.2f;

}  // namespace

// Reaches the object's own image and those of its direct children; anything nested deeper keeps
// its state.
void CandyEffect::setImagesEnabled(bool enabled) {
    if (auto* image = getComponent<eng::Image>()) image->setEnabled(enabled);
    for (int i = 0; i < transform().childCount(); ++i)
        if (auto* image = transform().child(i)->gameObject().getComponent<eng::Image>())
            image->setEnabled(enabled);
}

void CandyEffect::startGivingEffect() {
    // burst indexes both lists unchecked, so a list that is too short is refused here: 5 pieces
    // with 4 splashes give no effect.
    if (static_cast<int>(AnimationNames.size()) < kClips ||
        static_cast<int>(splashes.size()) < transform().childCount()) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "'%s' needs %d clips and a splash per piece; it has %zu and %zu",
                    gameObject().name().c_str(), kClips, AnimationNames.size(), splashes.size());
        return;
    }
    for (auto& splash : splashes)
        if (splash) splash->setActive(false);
    // The copy takes the images as they are at this moment, so they are on for the copying and off
    // again straight after.
    setImagesEnabled(true);
    eng::GameObject* copy = eng::GameObject::instantiate(gameObject());
    setImagesEnabled(false);
    if (!copy) return;
    copy->transform().setPosition(transform().position());
    copy->transform().setRotationZ(0.0f);
    copy->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    copy->setActive(true);
    if (auto* sweet = copy->getComponent<CandyEffect>()) sweet->startRoutine(sweet->burst());
}

eng::Routine CandyEffect::burst() {
    auto* animation = getComponent<eng::Animation>();
    for (int clip = 0; clip < kClips; ++clip) {
        if (animation) animation->play(AnimationNames[static_cast<size_t>(clip)]);
        // No wait follows the last clip, so the pieces set off as soon as it starts.
        if (clip < kClips - 1) co_await eng::waitSeconds(kClipWaits[clip]);
    }
    eng::Transform& self = transform();
    auto splashAt = [this](int i) { return splashes[static_cast<size_t>(i)]; };
    // A bomb used since this burst began has hidden the glitter, and the burst goes unheard.
    if (burstSound && burstSound->isActiveAndEnabled()) burstSound->playOneShot(burstClip);
    for (int i = 0; i < self.childCount(); ++i) {
        if (auto splash = splashAt(i))
            eng::Tween::move(*self.child(i), splash->transform().position(), kPieceOut);
        co_await eng::waitSeconds(kPieceOut);
    }
    co_await eng::waitSeconds(kPiecesRest);
    // One piece settles at a time: 5 pieces take 5 x 0.2 = 1 second, each splash appearing once
    // its piece has arrived.
    for (int i = 0; i < self.childCount(); ++i) {
        auto splash = splashAt(i);
        if (splash) eng::Tween::move(*self.child(i), splash->transform().position(), kPieceSettle);
        co_await eng::waitSeconds(kPieceSettle);
        if (splash) splash->setActive(true);
    }
    for (int i = 0; i < self.childCount(); ++i) self.child(i)->gameObject().setActive(true);
    co_await eng::waitSeconds(kSplashesShown);
    if (ps) eng::Tween::move(self, ps->transform().position(), kDive);
    // Shorter than the 0.3 second dive, so the particles start 0.1 second before its end and the
    // unfinished tween has to be killed before its target is destroyed.
    co_await eng::waitSeconds(kBeforeBurst);
    if (ps) ps->play();
    eng::Tween::killTweensOf(gameObject());
    if (animation) animation->stop();
    for (int i = 0; i < self.childCount(); ++i)
        eng::GameObject::destroy(&self.child(i)->gameObject());
    eng::GameObject::destroy(&gameObject());
}

}  // namespace game
