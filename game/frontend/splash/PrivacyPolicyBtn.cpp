#include "game/frontend/splash/PrivacyPolicyBtn.h"

#include "game/services/AdsManager.h"

namespace game {

void PrivacyPolicyBtn::VisitWebsite() {
    if (AdsManager* ads = AdsManager::Instance.get()) ads->VisitPrivacyPolicy();
}

}  // namespace game
