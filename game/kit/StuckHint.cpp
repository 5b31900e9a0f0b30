/*
 * Counts the time without a touch and, after idleSeconds, borrows the HUD's tutorial hand to point
 * at the first step with an active target. While the hand is out, update checks every frame that
 * the hint still holds; otherwise it keeps counting. Lessons use the same hand, so the place
 * recorded in shownAt_ tells whether it is still the hint's to put away.
 */
#include "game/kit/StuckHint.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/framework/UiManager.h"
#include "game/kit/GrownUpsGate.h"
#include "game/kit/UiParts.h"

namespace game {
namespace {

// The hand stands on its target; anywhere else, a lesson has moved it.
constexpr float kSamePlace = 1e-3f;

bool shown(const eng::Ref<eng::GameObject>& object) {
    return object && object->activeInHierarchy();
}

bool samePlace(eng::Vec3 a, eng::Vec3 b) {
    return std::fabs(a.x - b.x) < kSamePlace && std::fabs(a.y - b.y) < kSamePlace;
}

}  // namespace

void StuckHint::update() {
    if (eng::Input::getPointerDown() || eng::Input::isPointerDown()) {
        idle_ = 0.0f;
        if (showing_) end();
        return;
    }
    std::string step;
    if (showing_) {
        // A pass finished or a dialog opened while the hand was out: it goes, and waits anew.
        if (!handIsOurs() || !mayShow() ||
            nextTarget(step) != (target_ ? &target_->transform() : nullptr)) {
            end();
            idle_ = 0.0f;
        }
        return;
    }
    // A running lesson holds the count at zero, so a full wait follows once it is over.
    const bool lessonHand = hud && (hud->isTutorialOn || shown(hud->hand));
    if (!mayShow() || lessonHand) {
        idle_ = 0.0f;
        return;
    }
    idle_ += eng::Engine::get().time().deltaTime();
    if (idle_ < idleSeconds) return;
    // Cleared even if no target is found, so the next search comes after another full wait and not
    // on the next frame.
    idle_ = 0.0f;
    if (eng::Transform* target = nextTarget(step)) show(*target, step);
}

// update no longer runs on a disabled component, so a hand left out here would have nothing to
// withdraw it.
void StuckHint::onDisable() {
    if (showing_) end();
}

bool StuckHint::mayShow() const {
    if (!hud || !room || !source || hud->isSceneLoadingStart) return false;
    if (hud->activityPayments > 0 || GrownUpsGate::isOpen()) return false;
    for (const auto& cover : covers)
        if (shown(cover)) return false;
    return true;
}

bool StuckHint::handIsOurs() const {
    return hud && !hud->isTutorialOn && shown(hud->hand) &&
           samePlace(hud->hand->transform().position(), shownAt_);
}

// The order of steps is their priority: the second is chosen only while the first has no active
// target. step is written only when a target is returned.
eng::Transform* StuckHint::nextTarget(std::string& step) const {
    for (const std::string& name : steps) {
        eng::Transform* target = source->hintTarget(name);
        if (target && target->gameObject().activeInHierarchy()) {
            step = name;
            return target;
        }
    }
    return nullptr;
}

void StuckHint::show(eng::Transform& target, const std::string& step) {
    hud->ActiveHandPointing(target, false);
    // Read back after the HUD has placed the hand, because handIsOurs compares against where it
    // really stands.
    if (hud->hand) shownAt_ = hud->hand->transform().position();
    if (sound) sound->play();
    showing_ = true;
    shownStep_ = step;
    target_ = &target.gameObject();
}

void StuckHint::end() {
    // A lesson that took the hand over keeps it.
    if (handIsOurs()) hud->offTutorial();
    showing_ = false;
    shownStep_.clear();
    target_ = {};
}

StuckHint& addStuckHint(const RoomShell& shell, GameManager& manager, HintSource& source) {
    auto* hint = manager.gameObject().addComponent<StuckHint>();
    for (const eng::LayoutRow& row : shell.layout.kinds("hint").rows)
        hint->steps.push_back(row.text("step"));
    hint->hud = shell.hud;
    hint->room = &manager;
    hint->source = &source;
    // The dialogs are gathered once, so any the HUD receives after this call are not watched.
    if (UiManager* hud = shell.hud)
        for (const auto& dialog : {hud->exitApp, hud->watchVideoDialogue, hud->moreStarsWatchVideo,
                                   hud->shopDialogue, hud->loadingScreen})
            if (dialog) hint->covers.push_back(dialog);
    hint->sound = ui::sfxSource(*ui::child("Hint Sound", manager.transform()), "hud/hud_hint.sfx");
    return *hint;
}

}  // namespace game
