#include "game/frontend/splash/PrivacyPolicy.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/core/GameConstants.h"
#include "game/frontend/splash/SplashLoading.h"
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
    if (AdsManager* ads = AdsManager::Instance.get()) ads->VisitPrivacyPolicy();
}

}  // namespace game
