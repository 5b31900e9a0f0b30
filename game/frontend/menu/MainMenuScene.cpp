#include "game/frontend/menu/MainMenuScene.h"

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/GameScenes.h"
#include "game/character/PaletteTable.h"
#include "game/character/UnicornRig.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/frontend/menu/MainMenu.h"
#include "game/frontend/menu/MainMenuAnimation.h"
#include "game/frontend/menu/MuteIcon.h"
#include "game/frontend/menu/SlideOperator.h"
#include "game/frontend/splash/PrivacyPolicyBtn.h"
#include "game/frontend/splash/SplashScene.h"
#include "game/kit/PersistentObjects.h"
#include "game/kit/UiParts.h"

namespace game {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Image;
using eng::TrackProperty;
using eng::Vec3;

// Layout in canvas units (1920 x 1080, origin at the centre, y up).
constexpr Vec3 kUnicornAt{-560.0f, -470.0f, 0.0f};
constexpr float kUnicornScale = 0.8f;
constexpr int kFirstShown = GameConstants::defaultCharacterNumber;
constexpr Vec3 kCloudStopAt{300.0f, 290.0f, 0.0f};
constexpr Vec3 kCloudStartAt{300.0f, 900.0f, 0.0f};  // above the screen
constexpr Vec3 kTitleOnCloud{0.0f, -80.0f, 0.0f};
constexpr Vec3 kPlayAt{300.0f, -125.0f, 0.0f};
constexpr float kRowY = -395.0f;
constexpr Vec3 kRateAt{120.0f, kRowY, 0.0f};
constexpr Vec3 kMoreGamesAt{300.0f, kRowY, 0.0f};
constexpr Vec3 kPrivacyAt{480.0f, kRowY, 0.0f};
constexpr Vec3 kSoundRowAt{-650.0f, 450.0f, 0.0f};
constexpr Vec3 kMusicRowAt{-650.0f, 330.0f, 0.0f};
constexpr Vec3 kSliderIconAt{-215.0f, 0.0f, 0.0f};
constexpr Vec3 kSliderTrackAt{75.0f, 0.0f, 0.0f};  // a knob at 0 leaves the icon clear
constexpr Vec3 kBannerAt{0.0f, -510.0f, 0.0f};
constexpr Vec3 kRateNowAt{0.0f, -95.0f, 0.0f};
constexpr Vec3 kCloseAt{390.0f, 240.0f, 0.0f};
constexpr float kCloseSize = 130.0f;  // a finger-sized target for a small cross
constexpr Vec3 kContinueAt{-160.0f, -40.0f, 0.0f};
constexpr Vec3 kLeaveAt{160.0f, -40.0f, 0.0f};
constexpr Vec3 kProgressAt{0.0f, -402.0f, 0.0f};

// The intro: the controls pop up one after another while the title cloud floats in.
struct IntroStep {
    const char* holder;
    float at;
};
constexpr IntroStep kIntroSteps[] = {
    {"Play", 0.1f},    {"Rate Us", 0.3f}, {"More Games", 0.4f},
    {"Privacy", 0.5f}, {"Sound", 0.6f},   {"Music", 0.7f},
};
constexpr float kIntroPop = 0.35f, kIntroSettle = 0.15f;

std::shared_ptr<const eng::AnimationClip> introClip() {
    static auto clip = [] {
        eng::ClipBuilder b("intro", 1.3f);
        b.event(0.0f, "cloudComeInScreen");
        for (const IntroStep& step : kIntroSteps)
            for (auto axis : {TrackProperty::ScaleX, TrackProperty::ScaleY})
                b.track(step.holder, axis)
                    .key(0.0f, 0.0f)
                    .key(step.at, 0.0f)
                    .key(step.at + kIntroPop, 1.15f, eng::KeyEase::Smooth)
                    .key(step.at + kIntroPop + kIntroSettle, 1.0f, eng::KeyEase::Smooth);
        return b.build();
    }();
    return clip;
}

// The title cloud breathes once it has settled.
std::shared_ptr<const eng::AnimationClip> cloudClip() {
    static auto clip = [] {
        eng::ClipBuilder b("breathe", 3.0f);
        b.loop();
        for (auto axis : {TrackProperty::ScaleX, TrackProperty::ScaleY})
            b.track("", axis)
                .key(0.0f, 1.0f)
                .key(1.5f, axis == TrackProperty::ScaleX ? 1.03f : 1.05f, eng::KeyEase::Smooth)
                .key(3.0f, 1.0f, eng::KeyEase::Smooth);
        b.track("", TrackProperty::RotationZ)
            .key(0.0f, 0.0f)
            .key(0.75f, 1.5f, eng::KeyEase::Smooth)
            .key(2.25f, -1.5f, eng::KeyEase::Smooth)
            .key(3.0f, 0.0f, eng::KeyEase::Smooth);
        return b.build();
    }();
    return clip;
}

// The play button nods to the child now and then.
std::shared_ptr<const eng::AnimationClip> playPulseClip() {
    static auto clip = [] {
        eng::ClipBuilder b("pulse", 2.0f);
        b.loop();
        for (auto axis : {TrackProperty::ScaleX, TrackProperty::ScaleY})
            b.track("", axis)
                .key(0.0f, 1.0f)
                .key(1.4f, 1.0f)
                .key(1.7f, 1.08f, eng::KeyEase::Smooth)
                .key(2.0f, 1.0f, eng::KeyEase::Smooth);
        return b.build();
    }();
    return clip;
}

// Each slide: the unicorn stands for a while, then hops and turns round, and comes back round in
// the next unicorn's colours (updateBodyOfCharacter at the half turn) in a burst of sparkles.
constexpr float kSlideSeconds = 3.6f, kTurnStart = 3.0f, kHalfTurn = 3.3f;
constexpr float kHopHeight = 40.0f;
constexpr Vec3 kSparklesAt{0.0f, 380.0f, 0.0f};  // around the unicorn's chest
constexpr int kSparkleBurst = 16;

std::shared_ptr<const eng::AnimationClip> slideClip() {
    static auto clip = [] {
        eng::ClipBuilder b("slide", kSlideSeconds);
        b.loop();
        b.track("Unicorn", TrackProperty::ScaleX)
            .key(0.0f, 1.0f)
            .key(kTurnStart, 1.0f)
            .key(kHalfTurn, 0.0f, eng::KeyEase::Smooth)
            .key(kSlideSeconds, 1.0f, eng::KeyEase::Smooth);
        b.track("Unicorn", TrackProperty::LocalPositionY)
            .key(0.0f, 0.0f)
            .key(kTurnStart, 0.0f)
            .key(kHalfTurn, kHopHeight, eng::KeyEase::Smooth)
            .key(kSlideSeconds, 0.0f, eng::KeyEase::Smooth);
        b.event(kHalfTurn, "updateBodyOfCharacter");
        b.event(kHalfTurn, "sparkles");
        return b.build();
    }();
    return clip;
}

// A control that pops up in the intro: a holder the intro scales, with the button inside.
Image* control(const char* name, eng::Transform& panel, Vec3 at, const char* art,
               std::function<void()> action) {
    GameObject* holder = ui::child(name, panel, at);
    Image* face = ui::picture(std::string(name) + " Button", holder->transform(), {}, art);
    ui::button(face, std::move(action));
    return face;
}

struct VolumeRow {
    eng::Slider* slider;
    Image* fill;
    MuteIcon* icon;
};

VolumeRow volumeRow(const char* name, eng::Transform& panel, Vec3 at, const char* icon,
                    const char* fillArt, float maxValue, std::function<void()> changed) {
    GameObject* row = ui::child(name, panel, at);
    // icon names the drawing without ".svg"; its crossed-out twin ends in "_muted".
    auto* mute = ui::picture("Icon", row->transform(), kSliderIconAt, std::string(icon) + ".svg")
                     ->gameObject()
                     .addComponent<MuteIcon>();
    mute->heard = eng::Sprite::load(std::string(icon) + ".svg");
    mute->muted = eng::Sprite::load(std::string(icon) + "_muted.svg");
    Image* track =
        ui::picture("Track", row->transform(), kSliderTrackAt, "art/menu/slider_track.svg", true);
    Image* fill = ui::picture("Fill", track->transform(), {}, fillArt);
    fill->fillMethod = Image::FillMethod::Horizontal;
    Image* knob = ui::picture("Knob", track->transform(), {}, "art/menu/slider_knob.svg");
    auto* slider = track->gameObject().addComponent<eng::Slider>();
    slider->handle = &knob->gameObject();
    slider->setRange(0.0f, maxValue);
    slider->onValueChanged.addListener([changed](float) { changed(); });
    return {slider, fill, mute};
}

// The drawings of every unicorn for each part the slide show repaints.
struct SlidePart {
    const char* file;
    SlideOperator::Sprites SlideOperator::*sprites;
};
const SlidePart kSlideParts[] = {
    {"leg.svg", &SlideOperator::legsSprites},  {"arm.svg", &SlideOperator::armSprites},
    {"hand.svg", &SlideOperator::handSprites}, {"face_front.svg", &SlideOperator::faceSprites},
    {"body.svg", &SlideOperator::bodySprites}, {"face_back.svg", &SlideOperator::maneSprites},
    {"horn.svg", &SlideOperator::hornSprites},
};

void buildSlideShow(MainMenu& menu, UiManager& hud, eng::Transform& root) {
    GameObject* show = ui::child("Slide Show", root, kUnicornAt);
    show->transform().setLocalScale({kUnicornScale, kUnicornScale, 1.0f});
    auto* slides = show->addComponent<SlideOperator>();
    const PaletteTable palettes = PaletteTable::load();
    for (const SlidePart& part : kSlideParts)
        for (int n = 0; n < kCharacterCount; ++n)
            (slides->*part.sprites)
                .push_back(
                    eng::Sprite::load(std::string("art/unicorn/") + part.file, palettes.tokens(n)));
    UnicornRig unicorn = buildUnicorn(show->transform(), {}, "Unicorn", kFirstShown);
    slides->legImages = unicorn.legImages;
    slides->armImages = unicorn.armImages;
    slides->handImages = unicorn.handImages;
    slides->faceImages = unicorn.faceImages;
    slides->bodyImage = {unicorn.bodyImage};
    slides->maneImages = {unicorn.faceBackImage};
    slides->hornImages = {unicorn.hornImage};
    slides->shownCharacter = unicorn.character;
    slides->selectedCharacterNumber = (kFirstShown + 1) % kCharacterCount;
    // Its giggles follow the menu's sound volume.
    unicorn.character->audioSource = hud.soundAudioSource;

    auto* sparkles =
        ui::child("Sparkles", show->transform(), kSparklesAt)->addComponent<eng::ParticleSystem>();
    sparkles->raycastTarget = false;
    sparkles->sprite = eng::Sprite::load("art/effects/sparkle.svg");
    sparkles->playOnAwake = false;
    sparkles->shape = eng::ParticleSystem::Shape::Circle;
    sparkles->radius = 2.5f;
    sparkles->startLifetime = {0.6f, 1.0f};
    sparkles->startSpeed = {1.0f, 2.5f};
    sparkles->startSize = {0.5f, 0.9f};
    sparkles->startColor = {Color::hex(0xFFD23F), Color::hex(0xFF8FB8)};
    sparkles->fadeOut = true;
    sparkles->endSizeScale = 0.3f;
    sparkles->setEmissionRate(0.0f);
    sparkles->setMaxParticles(3 * kSparkleBurst);

    auto* animator = show->addComponent<eng::Animator>();
    animator->addState("slide", slideClip()).setDefaultState("slide");
    animator->setEnabled(false);  // the menu starts it once the policy is accepted
    auto* events = show->addComponent<eng::AnimationEvents>();
    events->bind("updateBodyOfCharacter", [ref = eng::Ref<SlideOperator>(slides)](const auto&) {
        if (ref) ref->updateBodyOfCharacter();
    });
    events->bind("sparkles", [ref = eng::Ref<eng::ParticleSystem>(sparkles)](const auto&) {
        if (ref) ref->emit(kSparkleBurst);
    });
    menu.slideOperator = show;
}

void buildPanel(MainMenu& menu, eng::Transform& root) {
    GameObject* panel = ui::child("Menu Panel", root);
    auto* intro = panel->addComponent<eng::Animation>();
    intro->playAutomatically = false;
    intro->setDefaultClip(introClip());
    auto* title = panel->addComponent<MainMenuAnimation>();
    panel->addComponent<eng::AnimationEvents>()->bind(
        "cloudComeInScreen", [ref = eng::Ref<MainMenuAnimation>(title)](const auto&) {
            if (ref) ref->cloudComeInScreen();
        });
    menu.uiPannel = panel;

    title->cloudStopPos = ui::child("Cloud Stop", panel->transform(), kCloudStopAt);
    Image* cloud =
        ui::picture("Title Cloud", panel->transform(), kCloudStartAt, "art/menu/title_cloud.svg");
    auto* breathe = cloud->gameObject().addComponent<eng::Animation>();
    breathe->playAutomatically = false;
    breathe->setDefaultClip(cloudClip());
    eng::Text* name = ui::label(cloud->transform(), kTitleOnCloud, kGameName, 110.0f,
                                {820.0f, 160.0f}, Color::hex(0xFF8FB8));
    name->outlineWidth = 9.0f;
    name->outlineColor = Color::hex(0x5B3A5E);
    title->cloudOfTitle = &cloud->gameObject();

    eng::Ref<MainMenu> self(&menu);
    Image* play = control("Play", panel->transform(), kPlayAt, "art/menu/play_button.svg", [self] {
        if (self) self->clickOnPlayButton(std::string(GameConstants::Living_Room_SN));
    });
    play->gameObject().addComponent<eng::Animation>()->setDefaultClip(playPulseClip());
    control("Rate Us", panel->transform(), kRateAt, "art/menu/rate_button.svg", [self] {
        if (self) self->clickOnRateUsButton(self->rateUsDialogue.get());
    });
    control("More Games", panel->transform(), kMoreGamesAt, "art/menu/more_games_button.svg",
            ui::call(&menu, &MainMenu::clickOnMoreGameButton));
    control("Privacy", panel->transform(), kPrivacyAt, "art/menu/privacy_button.svg",
            ui::call(&menu, &MainMenu::clickOnPrivacyPolicyButton));

    VolumeRow sound = volumeRow("Sound", panel->transform(), kSoundRowAt, "art/menu/icon_sound",
                                "art/menu/slider_fill_sound.svg", 1.0f,
                                ui::call(&menu, &MainMenu::changeValueOfScound));
    menu.soundChangeValue = sound.slider;
    menu.soundSource = sound.fill;
    menu.soundIcon = sound.icon;
    VolumeRow music = volumeRow("Music", panel->transform(), kMusicRowAt, "art/menu/icon_music",
                                "art/menu/slider_fill_music.svg", MainMenu::maxMusicVolume,
                                ui::call(&menu, &MainMenu::changeValueOfMusic));
    menu.musicChangeValue = music.slider;
    menu.musicSource = music.fill;
    menu.musicIcon = music.icon;
}

void buildRateUsDialog(MainMenu& menu, eng::Transform& root) {
    GameObject* veil = ui::backdrop("Rate Us Backdrop", root);
    Image* panel =
        ui::picture("Rate Us Dialog", veil->transform(), {}, "art/menu/rate_dialog.svg", true);
    eng::Ref<MainMenu> self(&menu);
    ui::button(ui::picture("Rate", panel->transform(), kRateNowAt, "art/menu/rate_now_button.svg"),
               [self] {
                   if (self) self->rateButtonClicked(self->rateUsDialogue.get());
               });
    Image* cross = ui::picture("Close", panel->transform(), kCloseAt, "art/hud/close_button.svg");
    cross->size = {kCloseSize, kCloseSize};
    ui::button(cross, [self] {
        if (self) self->closeDialogue(self->rateUsDialogue.get());
    });
    menu.rateUsDialogue = &panel->gameObject();
}

void buildExitDialog(MainMenu& menu, UiManager& hud, eng::Transform& root) {
    GameObject* veil = ui::backdrop("Exit Backdrop", root);
    Image* panel =
        ui::picture("Exit Dialog", veil->transform(), {}, "art/hud/dialog_panel.svg", true);
    ui::button(
        ui::picture("Continue", panel->transform(), kContinueAt, "art/hud/exit_continue.svg"),
        ui::call(&menu, &MainMenu::clickOnContineuButton));
    ui::button(ui::picture("Exit", panel->transform(), kLeaveAt, "art/hud/exit_leave.svg"),
               ui::call(&menu, &MainMenu::closeApp));
    hud.exitApp = &panel->gameObject();
}

void buildPrivacyQuestion(MainMenu& menu, eng::Transform& root) {
    PrivacyPanel question = buildPrivacyPanel(root);
    question.accept->onClick.addListener(ui::call(&menu, &MainMenu::clickOnAcceptPolicyButton));
    auto* link = question.link->gameObject().addComponent<PrivacyPolicyBtn>();
    question.link->onClick.addListener(
        [self = eng::Ref<MainMenu>(&menu), ref = eng::Ref<PrivacyPolicyBtn>(link)] {
            if (self) self->buttonClickSound();
            if (ref) ref->VisitWebsite();
        });
    menu.privacyPanel = question.veil;
}

void buildLoadingBackdrop(MainMenu& menu, eng::Transform& root) {
    Image* screen = ui::picture("Loading Screen", root, {}, "art/hud/loading_screen.svg", true);
    Image* track =
        ui::picture("Progress", screen->transform(), kProgressAt, "art/hud/progress_track.svg");
    Image* fill = ui::picture("Progress Fill", track->transform(), {}, "art/hud/progress_fill.svg");
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    screen->gameObject().setActive(false);
    menu.loadingBG = &screen->gameObject();
    menu.loadingImage = fill;
}

void buildSounds(MainMenu& menu, UiManager& hud, eng::Transform& root) {
    auto sfx = [](const char* name) {
        return eng::AudioClip::load(std::string("audio/sfx/") + name + ".sfx");
    };
    hud.soundAudioSource = ui::child("Sound", root)->addComponent<eng::AudioSource>();
    hud.buttonSound = {sfx("click")};
    hud.dialogSound = sfx("pop");
    auto* music =
        ui::child("Music", root)
            ->addComponent<eng::AudioSource>(eng::AudioClip::load("audio/music/menu.music"));
    music->loop = true;
    music->music = true;
    menu.musicAudioSource = music;
}

}  // namespace

void buildMainMenuScene(eng::Scene&) {
    ensurePersistentObjects();
    GameObject* root = GameObject::create("Main Menu");
    root->addComponent<eng::Canvas>();
    auto* hud = root->addComponent<UiManager>();
    auto* menu = root->addComponent<MainMenu>();
    menu->uiManager = hud;

    buildSounds(*menu, *hud, root->transform());
    ui::picture("Backdrop", root->transform(), {}, "art/menu/backdrop.svg");
    buildSlideShow(*menu, *hud, root->transform());
    buildPanel(*menu, root->transform());
    GameObject* strip = ui::child("Banner", root->transform(), kBannerAt);
    Image* black = strip->addComponent<Image>();
    black->size = {2400.0f, 60.0f};
    black->color = Color::hex(0x2E1F30);
    menu->bannerBlack = strip;
    buildRateUsDialog(*menu, root->transform());
    buildPrivacyQuestion(*menu, root->transform());
    buildExitDialog(*menu, *hud, root->transform());
    buildLoadingBackdrop(*menu, root->transform());
}

}  // namespace game
