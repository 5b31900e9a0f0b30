#pragma once
// A button that opens the privacy policy's page.
#include "engine/core/Component.h"

namespace game {

class PrivacyPolicyBtn : public eng::Component {
  public:
    void VisitWebsite();
};

}  // namespace game
