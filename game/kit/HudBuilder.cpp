#include "game/kit/HudBuilder.h"

#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/framework/NeedRingTint.h"
#include "game/framework/UiManager.h"
#include "game/kit/UiParts.h"
#include "game/services/RewardedAdAdapter.h"

namespace game {
namespace {

using ui::child;
using ui::picture;

using eng::Color;
using eng::GameObject;
using eng::Image;
using eng::Ref;
using eng::Vec3;

// Layout in canvas units (1920 x 1080, origin at the centre, y up).
constexpr Vec3 kHomeAt{-850.0f, 440.0f, 0.0f};
constexpr Vec3 kWardrobeAt{-850.0f, 270.0f, 0.0f};
constexpr Vec3 kStarCounterAt{690.0f, 470.0f, 0.0f};
constexpr Vec3 kIconBarAt{850.0f, -70.0f, 0.0f};
constexpr float kViewportWidth = 200.0f, kViewportHeight = 820.0f;
constexpr float kNeedSpacing = 190.0f;
constexpr Vec3 kDoneAt{0.0f, -330.0f, 0.0f};
constexpr Vec3 kProgressAt{0.0f, -402.0f, 0.0f};
constexpr Vec3 kRewardStarsAt{0.0f, 0.0f, 0.0f};
// Where the five reward stars gather before they fly to the counter: a little arc.
constexpr Vec3 kStarGatherPoints[] = {{-210.0f, 30.0f, 0.0f},
                                      {-105.0f, 90.0f, 0.0f},
                                      {0.0f, 120.0f, 0.0f},
                                      {105.0f, 90.0f, 0.0f},
                                      {210.0f, 30.0f, 0.0f}};
const Color kBackdrop = Color::hex(0x2E1F30, 0.6f);
constexpr int kStarsForAVideo = 20;  // what watching a whole video pays when stars run short

Image* backdrop(const char* name, eng::Transform& parent, Color color) {
    Image* image = child(name, parent)->addComponent<Image>();
    image->size = {2400.0f, 1080.0f};
    image->color = color;
    return image;  // takes touches, so nothing behind it can be pressed
}

eng::Button* button(Image* art) {
    auto* b = art->gameObject().addComponent<eng::Button>();
    art->raycastTarget = true;
    b->targetGraphic = art;
    return b;
}

// A button that calls one of the HUD's operations.
void bind(Image* art, void (UiManager::*operation)(), UiManager& hud) {
    eng::Ref<UiManager> target(&hud);
    button(art)->onClick.addListener([target, operation] {
        if (target) (target.get()->*operation)();
    });
}

// A button that leads to a scene.
void goTo(Image* art, Literal loadName, UiManager& hud) {
    eng::Ref<UiManager> target(&hud);
    button(art)->onClick.addListener([target, loadName] {
        if (target) target->clickOnNextButton(std::string(loadName));
    });
}

// The pointing hand taps the air above its target. The drawing moves inside the hand object, so
// the object itself stays where it was told to point.
std::shared_ptr<const eng::AnimationClip> handTapClip() {
    static auto clip = eng::ClipBuilder("tap", 0.9f)
                           .loop()
                           .track("Hand Art", eng::TrackProperty::LocalPositionY)
                           .key(0.0f, 0.0f)
                           .key(0.3f, -30.0f, eng::KeyEase::Smooth)
                           .key(0.6f, 0.0f, eng::KeyEase::Smooth)
                           .key(0.9f, 0.0f)
                           .build();
    return clip;
}

// A gentle pulse that draws the eye to a room button.
std::shared_ptr<const eng::AnimationClip> attentionClip() {
    static auto clip = [] {
        eng::ClipBuilder b("attention", 1.6f);
        b.loop();
        for (auto axis : {eng::TrackProperty::ScaleX, eng::TrackProperty::ScaleY})
            b.track("", axis)
                .key(0.0f, 1.0f)
                .key(0.3f, 1.1f, eng::KeyEase::Smooth)
                .key(0.6f, 1.0f, eng::KeyEase::Smooth)
                .key(1.6f, 1.0f);
        return b.build();
    }();
    return clip;
}

struct NeedButton {
    const char* name;
    const char* room;
    Ref<Image> UiManager::*icon;
    Literal leadsTo;
};

namespace C = GameConstants;
const NeedButton kNeedButtons[] = {
    {"Tub Button", "room_tub", &UiManager::tubIcon, C::Bath_SN},
    {"Kitchen Button", "room_kitchen", &UiManager::kitchenIcon, C::Kitchen_SN},
    {"Sleeping Button", "room_bedroom", &UiManager::sleepingIcon, C::Sleeping_SN},
    {"Toilet Button", "room_toilet", &UiManager::toiletIcon, C::Toilet_SN},
    {"Hand Wash Button", "room_handwash", &UiManager::handWashIcon, C::HandWash_SN},
    {"Play Area Button", "room_playarea", &UiManager::playAreaIcon, C::PlayArea_SN},
    {"Medical Button", "room_doctor", &UiManager::medicalIcon, C::Medical_SN},
};

void buildIconBar(UiManager& hud, eng::Transform& mainUI) {
    Image* bar = picture("Icon Bar", mainUI, kIconBarAt, "art/hud/icon_bar.svg", true);
    GameObject* viewport = child("Viewport", bar->transform());
    auto* mask = viewport->addComponent<eng::RectMask2D>();
    mask->width = kViewportWidth;
    mask->height = kViewportHeight;
    Image* catcher = viewport->addComponent<Image>();  // takes drags between the buttons
    catcher->size = {kViewportWidth, kViewportHeight};
    catcher->color.a = 0.0f;
    GameObject* content =
        child("Content", viewport->transform(), {0.0f, kViewportHeight / 2, 0.0f});
    float height = kNeedSpacing * float(std::size(kNeedButtons));
    for (size_t i = 0; i < std::size(kNeedButtons); ++i) {
        const NeedButton& need = kNeedButtons[i];
        Vec3 at{0.0f, -kNeedSpacing * (float(i) + 0.5f), 0.0f};
        Image* face = picture(need.name, content->transform(), at, "art/hud/need_button.svg");
        goTo(face, need.leadsTo, hud);
        auto* pulse = face->gameObject().addComponent<eng::Animation>();
        pulse->setDefaultClip(attentionClip());
        picture("Track", face->transform(), {}, "art/hud/need_track.svg");
        Image* ring = picture("Ring", face->transform(), {}, "art/hud/need_ring.svg");
        ring->fillMethod = Image::FillMethod::Radial360;
        ring->fillOrigin = 2;  // fills clockwise from the top
        ring->gameObject().addComponent<NeedRingTint>();
        picture("Room", face->transform(), {}, std::string("art/hud/") + need.room + ".svg");
        hud.*need.icon = ring;
    }
    auto* scroll = bar->gameObject().addComponent<eng::ScrollRect>();
    scroll->viewport = viewport;
    scroll->content = content;
    scroll->horizontal = false;
    scroll->contentBounds = {-kViewportWidth / 2, -height, kViewportWidth, height};

    Image* track =
        child("Scroll Track", bar->transform(), {-86.0f, 0.0f, 0.0f})->addComponent<Image>();
    track->size = {16.0f, 760.0f};
    track->color = Color::hex(0xFFFFFF, 0.5f);
    Image* grip = child("Scroll Grip", track->transform())->addComponent<Image>();
    grip->size = {16.0f, 200.0f};
    grip->color = Color::hex(0xCDB8FF);
    auto* scrollbar = track->gameObject().addComponent<eng::Scrollbar>();
    scrollbar->direction = eng::Scrollbar::Direction::BottomToTop;
    scrollbar->handle = grip;
    scrollbar->setSize(kViewportHeight / height);
    scroll->setVerticalScrollbar(scrollbar);
    hud.scrollValue = scrollbar;
}

void buildStarCounter(UiManager& hud, eng::Transform& mainUI) {
    Image* counter = picture("Star Counter", mainUI, kStarCounterAt, "art/hud/star_counter.svg");
    hud.starsIcon =
        picture("Stars Icon", counter->transform(), {-120.0f, 3.0f, 0.0f}, "art/hud/star.svg");
    auto* text =
        child("Stars Text", counter->transform(), {5.0f, 0.0f, 0.0f})->addComponent<eng::Text>();
    text->size = {170.0f, 90.0f};
    text->fontSize = 60.0f;
    text->color = Color::hex(0xFFFFFF);
    text->outlineWidth = 6.0f;
    hud.starsText.push_back(text);
    Image* plus = picture("Plus", counter->transform(), {110.0f, 0.0f, 0.0f}, "art/hud/plus.svg");
    plus->size = {120.0f, 120.0f};  // a finger-sized target for a small sign
    button(plus);
    hud.plusIconForShop = &plus->gameObject();
}

void buildPointers(UiManager& hud, eng::Transform& root) {
    Image* shade = backdrop("Tutorial Backdrop", root, kBackdrop);
    shade->size = {3.0f * 2400.0f, 3.0f * 1080.0f};  // moved onto its target, it still covers all
    GameObject* dim = &shade->gameObject();
    dim->setActive(false);
    hud.tutorialBG = dim;
    Image* trail = picture("Star Trail", root, {}, "art/hud/star_trail.svg");
    trail->gameObject().setActive(false);
    hud.starTrailTutorial = &trail->gameObject();
    GameObject* hand = child("Hand", root);
    picture("Hand Art", hand->transform(), {}, "art/hud/hand.svg")->pivot = {0.5f, 0.984f};
    hand->addComponent<eng::Animator>()->addState("tap", handTapClip()).setDefaultState("tap");
    hand->setActive(false);
    hud.hand = hand;
    Image* done = picture("Done Button", root, kDoneAt, "art/hud/done_button.svg");
    bind(done, &UiManager::Playtutorial, hud);
    done->gameObject().setActive(false);
    hud.doneButton = &done->gameObject();
}

void buildExitDialog(UiManager& hud, eng::Transform& root) {
    GameObject* dim = &backdrop("Exit Backdrop", root, kBackdrop)->gameObject();
    Image* panel = picture("Exit Dialog", dim->transform(), {}, "art/hud/dialog_panel.svg", true);
    bind(picture("Continue", panel->transform(), {-160.0f, -40.0f, 0.0f},
                 "art/hud/exit_continue.svg"),
         &UiManager::clickOnContineuButton, hud);
    bind(picture("Exit", panel->transform(), {160.0f, -40.0f, 0.0f}, "art/hud/exit_leave.svg"),
         &UiManager::closeApp, hud);
    dim->setActive(false);
    hud.exitApp = &panel->gameObject();
}

void buildRewardStars(UiManager& hud, eng::Transform& root) {
    GameObject* stars = child("Reward Stars", root, kRewardStarsAt);
    hud.stars = stars;
    GameObject* templ = &picture("Reward Star", root, {}, "art/hud/star.svg")->gameObject();
    templ->setPrefab([](eng::Transform* parent) {
        Image* star = picture("Reward Star", *parent, {}, "art/hud/star.svg");
        star->size = {140.0f, 140.0f};
        return &star->gameObject();
    });
    templ->setActive(false);
    hud.starsToAdAnimation = templ;
    for (Vec3 at : kStarGatherPoints) hud.starPos.emplace_back(child("Star Place", root, at));
}

// A dialog on a dark backdrop: a panel with a close control; returns the panel.
GameObject* dialog(const char* name, eng::Transform& root, UiManager& hud,
                   std::function<void(UiManager&)> close) {
    GameObject* dim = &backdrop("Dialog Backdrop", root, kBackdrop)->gameObject();
    Image* panel = picture(name, dim->transform(), {}, "art/hud/dialog_panel.svg", true);
    Image* cross =
        picture("Close", panel->transform(), {390.0f, 240.0f, 0.0f}, "art/hud/close_button.svg");
    cross->size = {130.0f, 130.0f};  // a finger-sized target
    button(cross)->onClick.addListener([target = eng::Ref<UiManager>(&hud), close] {
        if (target) close(*target);
    });
    dim->setActive(false);
    return &panel->gameObject();
}

void buildVideoDialogs(UiManager& hud, eng::Transform& root) {
    GameObject* watch = dialog("Watch Video Dialog", root, hud,
                               [](UiManager& ui) { ui.closeWatchVideoDialogue(); });
    Image* play = picture("Watch Video", watch->transform(), {0.0f, -60.0f, 0.0f},
                          "art/hud/exit_continue.svg");
    hud.watchVideoButton = button(play);
    hud.watchVideoDialogue = watch;

    GameObject* more = dialog("More Stars Dialog", root, hud, [](UiManager& ui) {
        ui.closeDialogue(ui.moreStarsWatchVideo.get());
    });
    picture("Star", more->transform(), {0.0f, 110.0f, 0.0f}, "art/hud/star.svg")->size = {180.0f,
                                                                                          180.0f};
    Image* video = picture("Watch Video", more->transform(), {0.0f, -120.0f, 0.0f},
                           "art/hud/exit_continue.svg");
    auto* adapter = video->gameObject().addComponent<RewardedAdAdapter>();
    adapter->PlacementName = "MoreStars";
    button(video)->onClick.addListener(
        [target = eng::Ref<UiManager>(&hud), ask = eng::Ref<RewardedAdAdapter>(adapter)] {
            if (target && ask) target->watchMoreStarsVideo(*ask);
        });
    adapter->OnRewardComplete.addListener([target = eng::Ref<UiManager>(&hud)] {
        if (target) target->closeAddCoinsWatchVideoDialogue(kStarsForAVideo);
    });
    hud.moreStarsWatchVideo = more;
}

void buildLoadingScreen(UiManager& hud, eng::Transform& root) {
    Image* screen = picture("Loading Screen", root, {}, "art/hud/loading_screen.svg", true);
    Image* track =
        picture("Progress", screen->transform(), kProgressAt, "art/hud/progress_track.svg");
    Image* fill = picture("Progress Fill", track->transform(), {}, "art/hud/progress_fill.svg");
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    screen->gameObject().setActive(false);
    hud.loadingScreen = &screen->gameObject();
    hud.loadingImage = fill;
}

void buildSounds(UiManager& hud, GameObject& root) {
    auto clip = [](const char* name) {
        return eng::AudioClip::load(std::string("audio/sfx/") + name);
    };
    hud.soundAudioSource = child("Sound", root.transform())->addComponent<eng::AudioSource>();
    auto* bees =
        child("Bees Sound", root.transform())->addComponent<eng::AudioSource>(clip("bees.sfx"));
    bees->loop = true;
    hud.beesAudioSource = bees;
    hud.buttonSound = {clip("click.sfx")};
    hud.dialogSound = clip("pop.sfx");
    hud.sparckleSound = {clip("sparkle.sfx"), clip("chime.sfx")};
    hud.starsSound = clip("star.sfx");
    hud.starsCountSound = clip("click.sfx");
}

}  // namespace

UiManager* buildHud(GameObject* mainParent) {
    GameObject* root = GameObject::create("HUD");
    root->addComponent<eng::Canvas>();
    auto* hud = root->addComponent<UiManager>();
    hud->mainParent = mainParent;

    GameObject* banner = child("Banner", root->transform(), {0.0f, -510.0f, 0.0f});
    Image* strip = banner->addComponent<Image>();
    strip->size = {2400.0f, 60.0f};
    strip->color = Color::hex(0x2E1F30);
    hud->bannerBlack = banner;

    GameObject* mainUI = child("Main UI", root->transform());
    hud->mainUI = mainUI;
    Image* home = picture("Home Button", mainUI->transform(), kHomeAt, "art/hud/home_button.svg");
    goTo(home, C::Main_Menu_SN, *hud);
    home->gameObject().getComponent<eng::Button>()->onClick.addListener(
        [target = eng::Ref<UiManager>(hud)] {
            if (target) target->homeButtonClicked();
        });
    hud->mainMenuButton = &home->gameObject();
    Image* wardrobe =
        picture("Wardrobe Button", mainUI->transform(), kWardrobeAt, "art/hud/wardrobe_button.svg");
    goTo(wardrobe, C::Dressup_SN, *hud);
    hud->dressUpIcon = wardrobe;
    buildStarCounter(*hud, mainUI->transform());
    buildIconBar(*hud, mainUI->transform());

    buildRewardStars(*hud, root->transform());
    buildVideoDialogs(*hud, root->transform());
    buildPointers(*hud, root->transform());
    buildExitDialog(*hud, root->transform());
    buildLoadingScreen(*hud, root->transform());
    buildSounds(*hud, *root);
    // The thinking bubble's icons follow the rooms it can name, in the same order.
    for (const char* icon : {"tub", "sleeping", "toilet", "kitchen", "playarea", "medical",
                             "dressup", "alphabet", "drawing", "photoshoot", "handwash"})
        hud->allBubleIcons.push_back(
            eng::Sprite::load(std::string("art/bubble/icon_") + icon + ".svg"));
    return hud;
}

}  // namespace game
