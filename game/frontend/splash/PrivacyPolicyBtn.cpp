/*
 * Opens the privacy policy's page through AdsManager, once GrownUpsGate has run the callback
 * passed to it.
 */
#include "game/frontend/splash/PrivacyPolicyBtn.h"

#include "game/kit/GrownUpsGate.h"
#include "game/services/AdsManager.h"

namespace game {

void PrivacyPolicyBtn::VisitWebsite() {
    GrownUpsGate::ask([] {
        if (AdsManager* ads = AdsManager::Instance.get()) ads->VisitPrivacyPolicy();
    });
}

}  // namespace game
