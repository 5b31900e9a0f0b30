#pragma once
// The splash's question, asked once: the privacy-policy panel waits for the accept button; once
// the policy counts as accepted, the scene's accept actions run and the splash loads on. The panel
// has no close: the back key makes it pop, to show it still waits for an answer.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiEvent.h"

namespace game {

class SplashLoading;

class PrivacyPolicy : public eng::Component {
  public:
    eng::Ref<eng::GameObject> PPPanel;
    eng::Ref<SplashLoading> splashLoading;
    /// Set once the check has run.
    bool yesFlag = false;
    /// What the scene does whenever the policy counts as accepted, on every run.
    eng::UiEvent<> OnAcceptPolicy;

    /// Scale of the panel's pop on the back key, and seconds of each half of it.
    static constexpr float kBackPopScale = 1.1f, kBackPopSeconds = 0.15f;

    void start() override;
    void update() override;
    /// Shows the panel until the policy is accepted; once it is, goes straight on.
    void ShowPolicy();
    /// The accept button: remembers the acceptance, starts the ad networks and goes on.
    void AcceptOurPrivacyPolicy();
    /// The policy's page in the browser.
    void VisitWebsite();
};

}  // namespace game
