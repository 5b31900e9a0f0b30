/*
 * Assembles the splash and connects its privacy question to the loading that follows.
 * SplashLoading gets the bar, PrivacyPolicy gets SplashLoading and the panel, and the panel's two
 * buttons call back into PrivacyPolicy. Nothing here starts the load: that happens when
 * PrivacyPolicy finds or receives an acceptance.
 */
#include "game/frontend/splash/SplashScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/layout/Layout.h"
#include "engine/render/Canvas.h"
#include "game/GameScenes.h"
#include "game/frontend/splash/PrivacyPolicy.h"
#include "game/frontend/splash/SplashLoading.h"
#include "game/kit/LayoutLabels.h"
#include "game/kit/PersistentObjects.h"
#include "game/kit/PrivacyPanel.h"
#include "game/kit/UiParts.h"
#include "game/services/AdsManager.h"

namespace game {

void buildSplashScene(eng::Scene&) {
    ensurePersistentObjects();
    eng::GameObject* root = eng::GameObject::create("Splash");
    root->addComponent<eng::Canvas>();
    const eng::Layout layout = eng::Layout::load("art/splash/layout.toml");
    const eng::LayoutObjects splash = layout.build(root->transform());
    if (eng::Text* title = LayoutLabels::build(layout, splash).at("Title")) title->text = kGameName;

    eng::Image* fill = splash.image("Progress Fill");
    fill->fillMethod = eng::Image::FillMethod::Horizontal;
    // Empty at first; loadGame moves it to half over 3 s and leaves the rest to the scene load.
    fill->fillAmount = 0.0f;
    auto* splashLoading = root->addComponent<SplashLoading>();
    splashLoading->loadingScreen = splash.object("Loading Screen");
    splashLoading->loadingImage = fill;

    auto* sound = ui::child("Sound", root->transform())->addComponent<eng::AudioSource>();
    eng::AudioClip click = ui::sfx("click.sfx");
    auto* policy = root->addComponent<PrivacyPolicy>();
    // With an acceptance already stored, start uses this reference and the listener below at once,
    // so both have to be set before it runs.
    policy->splashLoading = splashLoading;
    // Every run on which the policy counts as accepted starts the ad networks (once a run).
    policy->OnAcceptPolicy.addListener([] {
        if (AdsManager* ads = AdsManager::Instance.get()) ads->Initialize_AdNetworks();
    });
    PrivacyPanel question = PrivacyPanel::build(root->transform());
    policy->PPPanel = question.veil;
    // Wraps an action so that the click is heard first; the speaker, clip and action are copied,
    // since the listeners outlive this function.
    auto clickThen = [speaker = eng::Ref<eng::AudioSource>(sound), click](auto then) {
        return [speaker, click, then] {
            if (speaker) speaker->playOneShot(click);
            then();
        };
    };
    question.accept->onClick.addListener(
        clickThen(ui::call(policy, &PrivacyPolicy::AcceptOurPrivacyPolicy)));
    question.link->onClick.addListener(clickThen(ui::call(policy, &PrivacyPolicy::VisitWebsite)));
}

}  // namespace game
