/*
 * Decides at start whether the splash may load on. ShowPolicy reads the stored answer: a 1 runs
 * the accept actions and loadGame straight away, anything else leaves the panel up until
 * AcceptOurPrivacyPolicy stores that 1 and does the same. While the panel is visible, update
 * answers the back key with a pop and does not close it.
 */
#include "game/frontend/splash/PrivacyPolicy.h"

#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConstants.h"
#include "game/frontend/splash/SplashLoading.h"
#include "game/kit/GrownUpsGate.h"
#include "game/services/AdsManager.h"

namespace game {
namespace {

void setActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

void PrivacyPolicy::start() {
    ShowPolicy();
}

void PrivacyPolicy::update() {
    if (!PPPanel || !PPPanel->activeInHierarchy() || !eng::Input::getKeyDown(eng::Key::Back))
        return;
    // The first child is popped when there is one, so the panel's outer object keeps its size.
    eng::Transform& panel = PPPanel->transform().childCount() > 0 ? *PPPanel->transform().child(0)
                                                                  : PPPanel->transform();
    // A second press may come mid-pop; dropping the old tween and resetting the scale makes the
    // new pop start from 1 again.
    eng::Tween::killTweensOf(panel);
    panel.setLocalScale({1.0f, 1.0f, 1.0f});
    eng::Tween::scale(panel, kBackPopScale, kBackPopSeconds)
        .onComplete([ref = eng::Ref<eng::GameObject>(&panel.gameObject())] {
            if (ref) eng::Tween::scale(ref->transform(), 1.0f, kBackPopSeconds);
        });
}

void PrivacyPolicy::ShowPolicy() {
    yesFlag = true;
    if (eng::PreferenceStore::current().getInt(GameConstants::privacyPolicy, 0) != 1) {
        setActive(PPPanel, true);
        return;
    }
    OnAcceptPolicy.invoke();
    setActive(PPPanel, false);
    if (splashLoading) splashLoading->loadGame();
}

void PrivacyPolicy::AcceptOurPrivacyPolicy() {
    eng::PreferenceStore::current().setInt(GameConstants::privacyPolicy, 1);
    if (AdsManager* ads = AdsManager::Instance.get()) ads->Initialize_AdNetworks();
    if (splashLoading) splashLoading->loadGame();
    OnAcceptPolicy.invoke();
    setActive(PPPanel, false);
}

void PrivacyPolicy::VisitWebsite() {
    GrownUpsGate::ask([] {
        if (AdsManager* ads = AdsManager::Instance.get()) ads->VisitPrivacyPolicy();
    });
}

}  // namespace game
