#include "game/frontend/splash/SplashScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Canvas.h"
#include "game/GameScenes.h"
#include "game/frontend/splash/PrivacyPolicy.h"
#include "game/frontend/splash/SplashLoading.h"
#include "game/kit/UiParts.h"
#include "game/kit/PersistentObjects.h"
#include "game/services/AdsManager.h"

namespace game {
namespace {

using eng::Color;
using eng::Vec3;

// Layout in canvas units (1920 x 1080, origin at the centre, y up).
constexpr Vec3 kTitleAt{0.0f, 380.0f, 0.0f};
constexpr Vec3 kProgressAt{0.0f, -400.0f, 0.0f};
constexpr Vec3 kHeadingAt{0.0f, 90.0f, 0.0f};
constexpr Vec3 kMessageAt{0.0f, -20.0f, 0.0f};
constexpr Vec3 kLinkAt{-250.0f, -200.0f, 0.0f};
constexpr Vec3 kAcceptAt{250.0f, -200.0f, 0.0f};
constexpr Vec3 kPillTextAt{40.0f, 0.0f, 0.0f};  // right of the pill's icon
const Color kPlum = Color::hex(0x5B3A5E);
const Color kWhite = Color::hex(0xFFFFFF);

eng::Text* title(eng::Transform& parent, Vec3 at, float size) {
    eng::Text* name =
        ui::label(parent, at, kGameName, size, {1400.0f, size * 1.5f}, Color::hex(0xFF8FB8));
    name->outlineWidth = size / 12.0f;
    name->outlineColor = kWhite;
    return name;
}

}  // namespace

PrivacyPanel buildPrivacyPanel(eng::Transform& parent) {
    eng::GameObject* veil = ui::backdrop("Privacy Backdrop", parent);
    eng::Image* panel =
        ui::picture("Privacy Panel", veil->transform(), {}, "art/splash/privacy_panel.svg", true);
    ui::label(panel->transform(), kHeadingAt, "Hello, grown-ups!", 64.0f, {960.0f, 90.0f}, kPlum);
    ui::label(panel->transform(), kMessageAt,
              "Before your child plays, please read\nour privacy policy and accept it.", 44.0f,
              {960.0f, 140.0f}, kPlum)
        ->bold = false;
    eng::Image* link = ui::picture("Privacy Policy Link", panel->transform(), kLinkAt,
                                   "art/splash/policy_link.svg");
    ui::label(link->transform(), kPillTextAt, "Privacy Policy", 44.0f, {330.0f, 70.0f}, kPlum);
    eng::Button* visit = ui::button(link, {});
    eng::Image* ok =
        ui::picture("Accept", panel->transform(), kAcceptAt, "art/splash/accept_button.svg");
    ui::label(ok->transform(), kPillTextAt, "Accept", 44.0f, {330.0f, 70.0f}, kPlum);
    return {veil, ui::button(ok, {}), visit};
}

void buildSplashScene(eng::Scene&) {
    ensurePersistentObjects();
    eng::GameObject* root = eng::GameObject::create("Splash");
    root->addComponent<eng::Canvas>();
    ui::picture("Splash Picture", root->transform(), {}, "art/splash/splash.svg");
    title(root->transform(), kTitleAt, 150.0f);

    eng::GameObject* loadingScreen = ui::child("Loading Screen", root->transform(), kProgressAt);
    eng::Image* track =
        ui::picture("Progress", loadingScreen->transform(), {}, "art/hud/progress_track.svg");
    eng::Image* fill =
        ui::picture("Progress Fill", track->transform(), {}, "art/hud/progress_fill.svg");
    fill->fillMethod = eng::Image::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    loadingScreen->setActive(false);

    auto* splashLoading = root->addComponent<SplashLoading>();
    splashLoading->loadingScreen = loadingScreen;
    splashLoading->loadingImage = fill;

    auto* sound = ui::child("Sound", root->transform())->addComponent<eng::AudioSource>();
    eng::AudioClip click = eng::AudioClip::load("audio/sfx/click.sfx");
    auto* policy = root->addComponent<PrivacyPolicy>();
    policy->splashLoading = splashLoading;
    // Every run on which the policy counts as accepted starts the ad networks (once a run).
    policy->OnAcceptPolicy.addListener([] {
        if (AdsManager* ads = AdsManager::Instance.get()) ads->Initialize_AdNetworks();
    });
    PrivacyPanel question = buildPrivacyPanel(root->transform());
    policy->PPPanel = question.veil;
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
