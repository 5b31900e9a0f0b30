/*
 * Builds the HUD's objects from its layout file and wires them to one UiManager. buildHud() makes
 * the root, lets the layout place its objects, then passes them to one helper per area; each
 * helper looks its objects up by name, adds the components and tap listeners they need, and stores
 * them in the manager's fields for use at run time. The names in the code and in the layout must
 * therefore agree. hudRegions() reads the same layout but builds nothing, so it can be used
 * without a HUD.
 */
#include "game/kit/HudBuilder.h"

#include <SDL.h>

#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/layout/Layout.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/core/VideoOffers.h"
#include "game/framework/NeedRingTint.h"
#include "game/framework/UiManager.h"
#include "game/kit/Motions.h"
#include "game/kit/ScrollingRow.h"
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
using eng::Vec2;
using eng::Vec3;

constexpr const char* kLayout = "art/hud/layout.toml";

// Call this once per image, as each call adds another button component. The raycast flag is what
// lets the image receive taps.
eng::Button* button(Image* art) {
    auto* b = art->gameObject().addComponent<eng::Button>();
    art->raycastTarget = true;
    b->targetGraphic = art;
    return b;
}

// A button that calls one of the HUD's operations.
void bind(Image* art, void (UiManager::*operation)(), UiManager& hud) {
    button(art)->onClick.addListener(ui::call(&hud, operation));
}

// A button that leads to a scene.
void goTo(Image* art, Literal loadName, UiManager& hud) {
    button(art)->onClick.addListener(
        ui::with(&hud, [loadName](UiManager& ui) { ui.clickOnNextButton(std::string(loadName)); }));
}

// The pointing hand taps the air above its target. The drawing moves inside the hand object, so
// the object itself stays where it was told to point.
std::shared_ptr<const eng::AnimationClip> handTapClip() {
    // Built on the first call and shared afterwards. The drawing reaches -30 at 0.3 s, is back at
    // 0.6 s and rests until 0.9 s, so there is a pause between taps.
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

// Which meter each need button shows and where it leads; its look is in the layout.
struct NeedButton {
    const char* name;
    // A pointer to the UiManager field that receives this button's ring, so one loop can fill a
    // different field for each need.
    Ref<Image> UiManager::*icon;
    Literal leadsTo;
};

namespace C = GameConstants;
// Each name must match the name of a need row in the layout. The order here has no effect on the
// screen, where the buttons follow the order of the layout's rows.
const NeedButton kNeedButtons[] = {
    {"Tub Button", &UiManager::tubIcon, C::Bath_SN},
    {"Kitchen Button", &UiManager::kitchenIcon, C::Kitchen_SN},
    {"Sleeping Button", &UiManager::sleepingIcon, C::Sleeping_SN},
    {"Toilet Button", &UiManager::toiletIcon, C::Toilet_SN},
    {"Hand Wash Button", &UiManager::handWashIcon, C::HandWash_SN},
    {"Play Area Button", &UiManager::playAreaIcon, C::PlayArea_SN},
    {"Medical Button", &UiManager::medicalIcon, C::Medical_SN},
};

const NeedButton* needButton(const std::string& name) {
    for (const NeedButton& need : kNeedButtons)
        if (name == need.name) return &need;
    // An unknown name is logged and gives null, on which buildIconBar() skips the row and goes on
    // with the others.
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "the HUD has no need button called '%s'",
                 name.c_str());
    return nullptr;
}

void buildIconBar(UiManager& hud, const eng::Layout& layout, const eng::LayoutObjects& hudObjects) {
    GameObject* viewport = hudObjects.object("Viewport");
    GameObject* content = hudObjects.object("Content");
    const float spacing = layout.value("needSpacing");
    const auto& needs = layout.kinds("need").rows;
    for (size_t i = 0; i < needs.size(); ++i) {
        const NeedButton* need = needButton(needs[i].text("name"));
        if (!need) continue;
        // Half a spacing centres each button in its slot: with a spacing of 100 the first sits at
        // -50 and the second at -150. A skipped row still counts in i, so its slot stays empty.
        Vec3 at{0.0f, -spacing * (float(i) + 0.5f), 0.0f};
        Image* face = picture(need->name, content->transform(), at, "art/hud/need_button.svg");
        goTo(face, need->leadsTo, hud);
        // A gentle pulse that draws the eye to a room button.
        static const motion::Clip attention = motion::pulse("attention", 1.1f, 0.6f, 1.6f);
        // The clip is static, so the buttons share one: a swell to 1.1 and back within 0.6 s, then
        // a rest until 1.6 s.
        face->gameObject().addComponent<eng::Animation>()->setDefaultClip(attention);
        // The order of creation is the drawing order: the track lies under the ring, and the
        // room's picture comes on top.
        picture("Track", face->transform(), {}, "art/hud/need_track.svg");
        Image* ring = picture("Ring", face->transform(), {}, "art/hud/need_ring.svg");
        ring->fillMethod = Image::FillMethod::Radial360;
        ring->fillOrigin = 2;  // fills clockwise from the top
        ring->gameObject().addComponent<NeedRingTint>();
        picture("Room", face->transform(), {}, "art/hud/" + needs[i].text("room"));
        // The arrow binds before the member access, so this writes the ring into the UiManager
        // field that need->icon selects.
        hud.*need->icon = ring;
    }
    // The content is as tall as its slots, so seven rows at a spacing of 100 make 700. Its
    // rectangle hangs down from the content's origin, from -700 to 0, and is centred sideways on
    // it.
    const float height = spacing * float(needs.size());
    const float width = viewport->getComponent<Image>()->size.x;
    ScrollingRow column =
        makeScrollingRow(*viewport, *content, eng::Rect{-width / 2, -height, width, height},
                         hudObjects.object("Icon Bar"));
    column.scroll->horizontal = false;
    column.scroll->vertical = true;
    Image* track = hudObjects.image("Scroll Track");
    auto* scrollbar = track->gameObject().addComponent<eng::Scrollbar>();
    scrollbar->direction = eng::Scrollbar::Direction::BottomToTop;
    scrollbar->handle = hudObjects.image("Scroll Grip");
    // The grip's share of the track is the visible part of the content: a viewport 350 high over
    // 700 of content gives 0.5.
    scrollbar->setSize(viewport->getComponent<Image>()->size.y / height);
    column.scroll->setVerticalScrollbar(scrollbar);
    hud.scrollValue = scrollbar;
}

void buildStarCounter(UiManager& hud, const eng::Layout& layout,
                      const eng::LayoutObjects& hudObjects) {
    hud.starsIcon = hudObjects.image("Stars Icon");
    auto* text = hudObjects.object("Stars Text")->addComponent<eng::Text>();
    text->size = layout.sizeValue("starsTextBox");
    text->fontSize = layout.value("starsTextSize");
    text->color = Color::hex(0xFFFFFF);
    text->outlineWidth = 6.0f;
    hud.starsText.push_back(text);
    bind(hudObjects.image("Plus"), &UiManager::showMoreStarsWatchVideo, hud);
    hud.plusIconForShop = hudObjects.object("Plus");
    // Without videos the plus has nothing to offer.
    if (!VideoOffers::allowed()) hud.plusIconForShop->setActive(false);
}

void buildPointers(UiManager& hud, const eng::LayoutObjects& hudObjects) {
    hud.tutorialBG = hudObjects.object("Tutorial Backdrop");
    hud.starTrailTutorial = hudObjects.object("Star Trail");
    GameObject* hand = hudObjects.object("Hand");
    // The animator sits on the hand while the clip's track names its child Hand Art, so the tap
    // moves the drawing and leaves the hand's own position free to be set.
    hand->addComponent<eng::Animator>()->addState("tap", handTapClip()).setDefaultState("tap");
    hud.hand = hand;
    bind(hudObjects.image("Done Button"), &UiManager::Playtutorial, hud);
    hud.doneButton = hudObjects.object("Done Button");
}

void buildExitDialog(UiManager& hud, const eng::LayoutObjects& hudObjects) {
    bind(hudObjects.image("Continue"), &UiManager::clickOnContineuButton, hud);
    bind(hudObjects.image("Exit"), &UiManager::closeApp, hud);
    hud.exitApp = hudObjects.object("Exit Dialog");
}

void buildRewardStars(UiManager& hud, const eng::Layout& layout,
                      const eng::LayoutObjects& hudObjects, eng::Transform& root) {
    hud.stars = hudObjects.object("Reward Stars");
    GameObject* templ = hudObjects.object("Reward Star");
    // The function makes a fresh star under whatever parent it is given. It captures the size by
    // value because the layout is local to buildHud() and is gone by the time later stars are
    // made.
    templ->setPrefab([size = layout.sizeValue("rewardStarSize")](eng::Transform* parent) {
        Image* star = picture("Reward Star", *parent, {}, "art/hud/star.svg");
        star->size = size;
        return &star->gameObject();
    });
    hud.starsToAdAnimation = templ;
    // These are bare objects without a picture; they exist to mark the layout's starGather points
    // under the HUD's root.
    for (Vec3 at : layout.points("starGather"))
        hud.starPos.emplace_back(child("Star Place", root, at));
}

void buildVideoDialogs(UiManager& hud, const eng::Layout& layout,
                       const eng::LayoutObjects& hudObjects) {
    bind(hudObjects.image("Watch Video Close"), &UiManager::closeWatchVideoDialogue, hud);
    hud.watchVideoButton = button(hudObjects.image("Watch Video"));
    hud.watchVideoDialogue = hudObjects.object("Watch Video Dialog");

    button(hudObjects.image("More Stars Close"))
        ->onClick.addListener(
            ui::with(&hud, [](UiManager& ui) { ui.closeDialogue(ui.moreStarsWatchVideo.get()); }));
    Image* video = hudObjects.image("More Stars Video");
    auto* adapter = video->gameObject().addComponent<RewardedAdAdapter>();
    adapter->PlacementName = "MoreStars";
    // Both references are tested at the tap, which does nothing if either is empty.
    button(video)->onClick.addListener(
        [target = eng::Ref<UiManager>(&hud), ask = eng::Ref<RewardedAdAdapter>(adapter)] {
            if (target && ask) target->watchMoreStarsVideo(*ask);
        });
    // The stars hang on the adapter's completion event and not on the tap, so starting a video
    // gives none by itself. Their number is read from the layout now and kept in the listener.
    adapter->OnRewardComplete.addListener(
        ui::with(&hud, [stars = layout.integerValue("starsForAVideo")](UiManager& ui) {
            ui.closeAddCoinsWatchVideoDialogue(stars);
        }));
    hud.moreStarsWatchVideo = hudObjects.object("More Stars Dialog");
}

void buildLoadingScreen(UiManager& hud, const eng::LayoutObjects& hudObjects) {
    Image* fill = hudObjects.image("Progress Fill");
    fill->fillMethod = Image::FillMethod::Horizontal;
    // The bar starts empty; the manager keeps the image itself, so progress is shown by raising
    // its fillAmount.
    fill->fillAmount = 0.0f;
    hud.loadingScreen = hudObjects.object("Loading Screen");
    hud.loadingImage = fill;
}

void buildSounds(UiManager& hud, GameObject& root) {
    auto clip = [](const char* name) {
        return eng::AudioClip::load(std::string("audio/sfx/") + name);
    };
    // The bees get a separate source below because theirs loops, and the loop has to run beside
    // the short sounds played here.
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
    const eng::Layout layout = eng::Layout::load(kLayout);
    // This has to come before the helpers, which look up objects that the layout has placed and
    // make few of their own.
    const eng::LayoutObjects hudObjects = layout.build(root->transform());

    hud->bannerBlack = hudObjects.object("Banner");
    hud->mainUI = hudObjects.object("Main UI");
    Image* home = hudObjects.image("Home Button");
    goTo(home, C::Main_Menu_SN, *hud);
    // goTo() has already put a button on this image, so the second listener joins that one instead
    // of adding another button. A tap then both leads to the main menu and reports the home
    // button.
    home->gameObject().getComponent<eng::Button>()->onClick.addListener(
        ui::call(hud, &UiManager::homeButtonClicked));
    hud->mainMenuButton = &home->gameObject();
    Image* wardrobe = hudObjects.image("Wardrobe Button");
    goTo(wardrobe, C::Dressup_SN, *hud);
    hud->dressUpIcon = wardrobe;
    buildStarCounter(*hud, layout, hudObjects);
    buildIconBar(*hud, layout, hudObjects);

    buildRewardStars(*hud, layout, hudObjects, root->transform());
    buildVideoDialogs(*hud, layout, hudObjects);
    buildPointers(*hud, hudObjects);
    buildExitDialog(*hud, hudObjects);
    buildLoadingScreen(*hud, hudObjects);
    buildSounds(*hud, *root);
    // The thinking bubble's icons follow the rooms it can name, in the same order.
    for (const char* icon : {"tub", "sleeping", "toilet", "kitchen", "playarea", "medical",
                             "dressup", "alphabet", "drawing", "photoshoot", "handwash"})
        hud->allBubleIcons.push_back(
            eng::Sprite::load(std::string("art/bubble/icon_") + icon + ".svg"));
    return hud;
}

std::vector<eng::Rect> hudRegions() {
    const eng::Layout layout = eng::Layout::load(kLayout);
    std::vector<eng::Rect> regions;
    for (const char* name : {"Home Button", "Wardrobe Button", "Star Counter", "Icon Bar"}) {
        const eng::LayoutEntry* entry = layout.find(name);
        // A name the layout lacks is left out, so the result can hold fewer than four regions and
        // a region's index does not tell which button it belongs to.
        if (!entry) continue;
        // An entry without a size of its own takes the native size of its drawing, which is loaded
        // just to measure it.
        Vec2 size = entry->size ? *entry->size
                                : eng::Sprite::load(layout.art() + entry->drawing).nativeSize();
        // Turns the pivot's position into the rectangle's low corner: an entry at x 100 with a
        // pivot of 0.5 and a width of 80 starts at 60 and ends at 140.
        regions.push_back({entry->at.x - entry->pivot.x * size.x,
                           entry->at.y - entry->pivot.y * size.y, size.x, size.y});
    }
    return regions;
}

}  // namespace game
