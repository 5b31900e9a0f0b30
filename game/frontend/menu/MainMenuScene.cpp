/*
 * Builds the whole menu under one root object from a layout file, then looks the built objects up
 * by name to add behaviour to them and hand them to the menu and the UiManager. Both of those
 * components go on the root first, because the later steps fill in their fields and bind taps to
 * them. The sounds come next, since the slide show passes the shared sound source on to its
 * unicorn. The animations are only prepared here: the menu starts the slide show and the intro,
 * and events in those clips call back into the components bound here.
 */
#include "game/frontend/menu/MainMenuScene.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipParser.h"
#include "engine/audio/AudioSource.h"
#include "engine/layout/Layout.h"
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
#include "game/frontend/menu/RateStars.h"
#include "game/frontend/menu/SettingsPanel.h"
#include "game/frontend/menu/SlideOperator.h"
#include "game/frontend/menu/VolumeRow.h"
#include "game/frontend/splash/PrivacyPolicyBtn.h"
#include "game/kit/LayoutLabels.h"
#include "game/kit/PersistentObjects.h"
#include "game/kit/PrivacyPanel.h"
#include "game/kit/UiParts.h"

namespace game {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Image;
using eng::Layout;
using eng::LayoutObjects;

constexpr const char* kLayout = "art/menu/layout.toml";
// The unicorn is built as this character, and the slide show goes on from the one after it.
constexpr int kFirstShown = GameConstants::defaultCharacterNumber;

std::shared_ptr<const eng::AnimationClip> menuClip(const char* name) {
    return eng::ClipParser::load(std::string("anim/menu/") + name + ".clip");
}

// The drawings of every unicorn for each part the slide show repaints.
struct SlidePart {
    // A file under art/unicorn, drawn once for each character, and the SlideOperator list that
    // receives those drawings.
    const char* file;
    SlideOperator::Sprites SlideOperator::*sprites;
};
// A part that changes with the character needs a row here, its images assigned in buildSlideShow
// and a pair in SlideOperator::updateBodyOfCharacter; without one of these it keeps its first
// colours.
const SlidePart kSlideParts[] = {
    {"leg.svg", &SlideOperator::legsSprites},  {"arm.svg", &SlideOperator::armSprites},
    {"hand.svg", &SlideOperator::handSprites}, {"face_front.svg", &SlideOperator::faceSprites},
    {"body.svg", &SlideOperator::bodySprites}, {"face_back.svg", &SlideOperator::maneSprites},
    {"horn.svg", &SlideOperator::hornSprites},
};

// Adds an emitter that is silent by itself: it does not play on awake and its rate is 0, so its
// particles come from explicit emit calls.
eng::ParticleSystem* sparkles(GameObject& at, int burst) {
    auto* ps = at.addComponent<eng::ParticleSystem>();
    ps->raycastTarget = false;
    ps->sprite = eng::Sprite::load("art/effects/sparkle.svg");
    ps->playOnAwake = false;
    ps->shape = eng::ParticleSystem::Shape::Circle;
    ps->radius = 2.5f;
    ps->startLifetime = {0.6f, 1.0f};
    ps->startSpeed = {1.0f, 2.5f};
    ps->startSize = {0.5f, 0.9f};
    ps->startColor = {Color::hex(0xFFD23F), Color::hex(0xFF8FB8)};
    ps->fadeOut = true;
    ps->endSizeScale = 0.3f;
    ps->setEmissionRate(0.0f);
    // Leaves room for three bursts at once, so that a burst of 10 gives a limit of 30. A particle
    // lives at most 1 second, so bursts overlap only when they follow each other within that time.
    ps->setMaxParticles(3 * burst);
    return ps;
}

// Each slide the unicorn turns round and comes back in the next unicorn's colours.
void buildSlideShow(MainMenu& menu, UiManager& hud, const Layout& layout,
                    const LayoutObjects& objects) {
    GameObject* show = objects.object("Slide Show");
    auto* slides = show->addComponent<SlideOperator>();
    const PaletteTable palettes = PaletteTable::load();
    // Characters are loaded in number order, so index n of each list is character n's drawing,
    // which is how updateBodyOfCharacter picks it.
    for (const SlidePart& part : kSlideParts)
        for (int n = 0; n < kCharacterCount; ++n)
            (slides->*part.sprites)
                .push_back(
                    eng::Sprite::load(std::string("art/unicorn/") + part.file, palettes.tokens(n)));
    UnicornRig unicorn = buildUnicorn(show->transform(), {}, "Unicorn", kFirstShown);
    unicorn.root->transform().setSiblingIndex(0);  // the sparkles fly in front of it
    // The operator repaints these very images of the rig. Body, mane and horn are a single image
    // each, wrapped in a list so that all parts can be handled alike.
    slides->legImages = unicorn.legImages;
    slides->armImages = unicorn.armImages;
    slides->handImages = unicorn.handImages;
    slides->faceImages = unicorn.faceImages;
    slides->bodyImage = {unicorn.bodyImage};
    slides->maneImages = {unicorn.faceBackImage};
    slides->hornImages = {unicorn.hornImage};
    slides->shownCharacter = unicorn.character;
    // The first repaint must bring a new unicorn, so it starts one past the character already on
    // show. The remainder wraps the last one round: with 6 characters and 5 shown first, (5 + 1) %
    // 6 gives 0.
    slides->selectedCharacterNumber = (kFirstShown + 1) % kCharacterCount;
    // Its giggles follow the menu's sound volume.
    unicorn.character->audioSource = hud.soundAudioSource;

    // One layout value sets both the size of each burst and, through sparkles, the particle limit,
    // so the two stay in step when it is changed.
    const int burst = layout.integerValue("sparkleBurst");
    eng::ParticleSystem* sparkle = sparkles(*objects.object("Sparkles"), burst);
    auto* animator = show->addComponent<eng::Animator>();
    animator->addState("slide", menuClip("slide")).setDefaultState("slide");
    animator->setEnabled(false);  // the menu starts it once the policy is accepted
    // The names bound here have to match the event names in the slide clip. Each repaint and each
    // burst of sparkles happens when the clip reaches the event, so their timing is changed in the
    // clip and not here.
    auto* events = show->addComponent<eng::AnimationEvents>();
    ui::onEvent(*events, "updateBodyOfCharacter", slides, &SlideOperator::updateBodyOfCharacter);
    // The burst is captured by value and the emitter by reference handle, because the events
    // arrive long after this function's locals are gone.
    events->bind("sparkles", [ref = eng::Ref<eng::ParticleSystem>(sparkle), burst](const auto&) {
        if (ref) ref->emit(burst);
    });
    // The menu keeps the object and not the SlideOperator, since what it needs from it is the
    // animator added above.
    menu.slideOperator = show;
}

// Wires the title, the buttons and the two volume rows. The title runs in a chain: the menu plays
// the intro, the intro's event calls cloudComeInScreen, and the end of that movement plays the
// cloud's breathing.
void buildPanel(MainMenu& menu, const Layout& layout, const LayoutObjects& objects) {
    GameObject* panel = objects.object("Menu Panel");
    auto* intro = panel->addComponent<eng::Animation>();
    // Must not start with the scene, as the privacy question may still be open; the menu plays it
    // once the policy is accepted.
    intro->playAutomatically = false;
    intro->setDefaultClip(menuClip("intro"));
    auto* title = panel->addComponent<MainMenuAnimation>();
    // The event receiver sits on the same object as the intro animation, and its name has to match
    // the event in the intro clip.
    ui::onEvent(*panel->addComponent<eng::AnimationEvents>(), "cloudComeInScreen", title,
                &MainMenuAnimation::cloudComeInScreen);
    menu.uiPannel = panel;

    title->cloudStopPos = objects.object("Cloud Stop");
    GameObject* cloud = objects.object("Title Cloud");
    auto* breathe = cloud->addComponent<eng::Animation>();
    // Held back until the cloud has settled, because MainMenuAnimation moves and scales the same
    // transform on the way there.
    breathe->playAutomatically = false;
    breathe->setDefaultClip(menuClip("breathe"));
    title->cloudOfTitle = cloud;

    // The lambdas keep this handle and test it at each tap, so a tap that comes after the menu is
    // gone does nothing.
    eng::Ref<MainMenu> self(&menu);
    Image* play = objects.image("Play Button");
    ui::button(play, [self] {
        if (self) self->clickOnPlayButton(std::string(GameConstants::Living_Room_SN));
    });
    // Unlike the intro and the breathing, this clip keeps the default for playAutomatically, as
    // nothing here starts it by hand.
    play->gameObject().addComponent<eng::Animation>()->setDefaultClip(menuClip("pulse"));
    ui::button(objects.image("Rate Us Button"), [self] {
        if (self) self->clickOnRateUsButton(self->rateUsDialogue.get());
    });
    ui::onTap(objects.image("More Games Button"), &menu, &MainMenu::clickOnMoreGameButton);
    ui::onTap(objects.image("Privacy Button"), &menu, &MainMenu::clickOnPrivacyPolicyButton);
    ui::onTap(objects.image("Settings Button"), &menu, &MainMenu::clickOnSettingsButton);

    // The sound slider runs from 0 to 1, the music slider only to maxMusicVolume, so equal knob
    // positions stand for different levels. Moving a knob only calls the menu's handler; the bar
    // and the icon are handed to the menu below, which updates them.
    VolumeRow sound = VolumeRow::build(layout, "Sound", panel->transform(), 1.0f,
                                       ui::call(&menu, &MainMenu::changeValueOfScound));
    menu.soundChangeValue = sound.slider;
    menu.soundSource = sound.fill;
    menu.soundIcon = sound.icon;
    VolumeRow music =
        VolumeRow::build(layout, "Music", panel->transform(), MainMenu::maxMusicVolume,
                         ui::call(&menu, &MainMenu::changeValueOfMusic));
    menu.musicChangeValue = music.slider;
    menu.musicSource = music.fill;
    menu.musicIcon = music.icon;
}

// The dialog's stars, unlit until the child taps one.
void buildRateStars(const Layout& layout, eng::Transform& dialog) {
    auto* rating = dialog.gameObject().addComponent<RateStars>();
    rating->lit = eng::Sprite::load(layout.art() + "rate_star_on.svg");
    rating->unlit = eng::Sprite::load(layout.art() + "rate_star_off.svg");
    rating->audioSource = ui::sfxSource(dialog.gameObject(), "star.sfx");
    // Stars are numbered from 1 in the order of the layout's rows, so the rows must run from left
    // to right for a tap to light the stars before it.
    int n = 0;
    for (const eng::LayoutRow& row : layout.kinds("rateStar").rows) {
        Image* star = ui::picture("Rate Star", dialog, row.point("at"), rating->unlit);
        star->size = {row.number("size"), row.number("size")};
        // The count is raised as each lambda is made and stored by value, so the first star calls
        // light(1), the second light(2) and so on.
        ui::button(star, [rating = eng::Ref<RateStars>(rating), count = ++n] {
            if (rating) rating->light(count);
        });
        // Added in the same order as the numbering, so star n lies at index n - 1, where
        // RateStars::light looks for it.
        rating->stars.emplace_back(star);
    }
}

void buildDialogs(MainMenu& menu, UiManager& hud, const Layout& layout,
                  const LayoutObjects& objects) {
    // The handlers read rateUsDialogue from the menu at the time of the tap, which is why they can
    // be bound before that field is set.
    eng::Ref<MainMenu> self(&menu);
    ui::button(objects.image("Rate"), [self] {
        if (self) self->rateButtonClicked(self->rateUsDialogue.get());
    });
    ui::button(objects.image("Close"), [self] {
        if (self) self->closeDialogue(self->rateUsDialogue.get());
    });
    menu.rateUsDialogue = objects.object("Rate Us Dialog");
    buildRateStars(layout, *objects.transform("Rate Us Dialog"));

    ui::onTap(objects.image("Continue"), &menu, &MainMenu::clickOnContineuButton);
    ui::onTap(objects.image("Exit"), &menu, &MainMenu::closeApp);
    // The exit dialog goes to the UiManager, which opens it on the back key; its two buttons are
    // still answered by the menu.
    hud.exitApp = objects.object("Exit Dialog");
}

// Adds the question shown until the policy is accepted. Accepting goes to the menu, while the link
// opens the policy through a PrivacyPolicyBtn on the link's own object.
void buildPrivacyQuestion(MainMenu& menu, eng::Transform& place) {
    PrivacyPanel question = PrivacyPanel::build(place);
    question.accept->onClick.addListener(ui::call(&menu, &MainMenu::clickOnAcceptPolicyButton));
    auto* link = question.link->gameObject().addComponent<PrivacyPolicyBtn>();
    // Menu and link are separate components and are tested separately, so the page still opens if
    // the menu is gone, only without the click.
    question.link->onClick.addListener(
        [self = eng::Ref<MainMenu>(&menu), ref = eng::Ref<PrivacyPolicyBtn>(link)] {
            if (self) self->buttonClickSound();
            if (ref) ref->VisitWebsite();
        });
    // The veil is what the menu switches on and off, and the question with it.
    menu.privacyPanel = question.veil;
}

// Creates the two audio sources. Clicks, pops and the unicorn's giggles share the first one, so a
// single volume governs them all; the music has its own, so its level moves independently.
void buildSounds(MainMenu& menu, UiManager& hud, eng::Transform& root) {
    hud.soundAudioSource = ui::child("Sound", root)->addComponent<eng::AudioSource>();
    hud.buttonSound = {ui::sfx("click.sfx")};
    hud.dialogSound = ui::sfx("pop.sfx");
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
    // Has to run before buildSlideShow, which copies hud.soundAudioSource into the unicorn; in the
    // other order the unicorn would be given an empty reference.
    buildSounds(*menu, *hud, root->transform());

    const Layout layout = Layout::load(kLayout);
    const LayoutObjects objects = layout.build(root->transform());
    // The game's name comes from kGameName instead of the layout's text, and a layout without a
    // title label is accepted.
    if (eng::Text* title = LayoutLabels::build(layout, objects).at("Title"))
        title->text = kGameName;
    buildSlideShow(*menu, *hud, layout, objects);
    buildPanel(*menu, layout, objects);
    menu->bannerBlack = objects.object("Banner");
    buildDialogs(*menu, *hud, layout, objects);
    buildPrivacyQuestion(*menu, *objects.transform("Privacy Question"));
    menu->loadingBG = objects.object("Loading Screen");
    Image* fill = objects.image("Progress Fill");
    // Shown from left to right by its fill amount, the bar starts empty and grows as the menu
    // reports loading progress.
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    menu->loadingImage = fill;
    // Built last, so that it is added to the root after the rest of the menu and lies in front of
    // it.
    menu->settingsPanel = SettingsPanel::build(root->transform(), *menu);
}

}  // namespace game
