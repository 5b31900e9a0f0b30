/*
 * Assembles the washroom from its layout and wires the parts to BathManager. The shell comes
 * first, because the other builders take their objects, sizes and HUD from it. The room row hands
 * the manager its buttons, highlights and scrollbar, and the sparkles are handed over hidden. From
 * then on the manager decides which button is lit, while the basin and the door run on their own
 * click components.
 */
#include "game/rooms/washroom/WashroomScene.h"

#include <string>

#include "engine/particles/ParticleSystem.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/kit/Motions.h"
#include "game/kit/Particles.h"
#include "game/kit/RoomShell.h"
#include "game/kit/ScrollingRow.h"
#include "game/kit/StuckHint.h"
#include "game/kit/UiParts.h"
#include "game/rooms/washroom/Bason.h"
#include "game/rooms/washroom/BathHAnds.h"
#include "game/rooms/washroom/BathManager.h"
#include "game/rooms/washroom/Click_Open_Washroom_Door.h"
#include "game/rooms/washroom/LockedRoomButton.h"

namespace game {
namespace {

namespace GC = GameConstants;
using eng::GameObject;
using eng::Image;
using eng::Ref;

constexpr const char* kLayout = "art/rooms/washroom/layout.toml";

// The room buttons in the order of BathManager::buttons, with the room each leads to.
struct RoomButton {
    const char* name;
    Literal leadsTo;
};
// The row index is also the index into the manager's arrays, so this order must follow the Room
// enum: 0 tub, 1 hand wash, 2 toilet. Swapping two rows here would light one room while its button
// opens another.
constexpr RoomButton kRoomButtons[] = {
    {"Tub Room Button", GC::Bath_SN},
    {"Hand Wash Room Button", GC::HandWash_SN},
    {"Toilet Room Button", GC::Toilet_SN},
};

void buildRoomRow(BathManager& manager, const RoomShell& shell) {
    const eng::Layout& layout = shell.layout;
    // The layout must hold objects under these names, since the lookups are dereferenced straight
    // away.
    GameObject& view = *shell.objects.object("Room Row View");
    GameObject& content = *shell.objects.object("Room Row Content");
    const eng::Vec2 reach = layout.sizeValue("roomRowContent");
    // The rectangle is centred on the content's origin: a reach of 2000 by 600 starts at -1000,
    // -300.
    ScrollingRow row =
        makeScrollingRow(view, content, eng::Rect{-reach.x / 2, -reach.y / 2, reach.x, reach.y});
    row.scroll->setHorizontalNormalizedPosition(0.0f);  // the tub's end first
    manager.scrolr = &view;
    manager.scrollValue =
        addScrollbar(row, *shell.objects.image("Room Row Track"),
                     *shell.objects.image("Room Row Grip"), layout.value("roomRowShareInView"));

    const motion::Clip lit =
        motion::pulse("lit", layout.value("litButtonSwell"), layout.value("litButtonPulseSeconds"),
                      layout.value("litButtonPulseEverySeconds"));
    const motion::Clip shake = motion::wobble("locked", layout.value("lockedShakeDegrees"),
                                              layout.value("lockedShakeSeconds"));
    for (size_t i = 0; i < std::size(kRoomButtons); ++i) {
        Image* art = shell.objects.image(kRoomButtons[i].name);
        // The scene name is copied into the handler as a string, so the handler owns the text it
        // passes on.
        eng::Button* button = ui::button(
            art, ui::with(shell.hud, [to = std::string(kRoomButtons[i].leadsTo)](UiManager& hud) {
                hud.clickOnNextButton(to);
            }));
        button->setInteractable(false);  // the manager lets the child in
        auto* highlight = art->gameObject().addComponent<eng::Animation>();
        // The pulse is the default clip, which the manager starts with a plain play(); the shake
        // is added under its own name, which LockedRoomButton asks for.
        highlight->setDefaultClip(lit);
        highlight->addClip(shake, LockedRoomButton::kShakeClip);
        // Otherwise every button could pulse from the start, and the lit one would not stand out.
        highlight->playAutomatically = false;
        auto* locked = art->gameObject().addComponent<LockedRoomButton>();
        // Lets the component see when the manager enables the button, after which its shake and
        // note stay silent.
        locked->button = button;
        locked->shake = highlight;
        locked->sound = ui::sfxSource(art->gameObject(), "washroom/washroom_locked.sfx");
        manager.buttons[i] = button;
        manager.objectAnimations[i] = highlight;
    }
    // The unicorn gives a little wiggle on the way to the toilet and settles for the others.
    manager.buttons[BathManager::ToiletButton]->onClick.addListener(
        ui::call(&manager, &BathManager::setCharacterAnimToPoo));
    // The listeners are added after the loop, because only then are all the manager's button slots
    // filled.
    for (auto room : {BathManager::TubButton, BathManager::HandWashButton})
        manager.buttons[room]->onClick.addListener(
            ui::call(&manager, &BathManager::setCharacterAnimToIdle));
}

void buildSparkles(BathManager& manager, const RoomShell& shell) {
    GameObject& at = *shell.objects.object("Sparkles");
    eng::ParticleSystem* ps =
        particles::stream(at, eng::Sprite::load("art/rooms/washroom/sparkle.svg"), 14.0f, 360.0f);
    ps->shape = eng::ParticleSystem::Shape::Circle;
    ps->radius = shell.layout.value("sparkleRadius");
    ps->startLifetime = {0.6f, 1.1f};
    ps->startSpeed = {0.2f, 0.6f};
    ps->startSize = {0.3f, 0.6f};
    // Caps the sparkles alive at one time at 30.
    ps->setMaxParticles(30);
    // A twinkle as the sparkles first show around the lit button.
    ui::sfxSource(at, "washroom/washroom_sparkle.sfx")->playOnAwake = true;
    // Stays hidden until lightButton has put the sparkles on the chosen button and activates them.
    at.setActive(false);
    manager.p1 = ps;
}

void buildBasin(const RoomShell& shell) {
    Image* basin = shell.objects.image("Basin");
    auto* tap = basin->gameObject().addComponent<Bason>();
    tap->audioSource = ui::sfxSource(basin->gameObject(), "washroom/washroom_tap.sfx", true);
    tap->animation_Object = shell.objects.object("Running Water");
    Image* water = shell.objects.image("Basin Water");
    water->fillMethod = Image::FillMethod::Vertical;
    // The basin starts empty; Bason later tweens this amount to 1 when the water is turned on and
    // back to 0 when it is turned off.
    water->fillAmount = 0.0f;
    tap->basonFillLayer = water;
}

void buildDoor(const RoomShell& shell) {
    GameObject& leaf = *shell.objects.object("Door");
    auto* door = leaf.addComponent<Click_Open_Washroom_Door>();
    door->audioSource = ui::sfxSource(leaf, "washroom/washroom_door.sfx");
    // The layout's widths replace the defaults in the door's class.
    door->closeDoorSize = shell.layout.value("closeDoorSize");
    door->openDoorSize = shell.layout.value("openDoorSize");
}

// Collects the hands of the selected unicorn, arms first and then hands, and does nothing when no
// unicorn is selected.
void keepHands(BathManager& manager) {
    if (!manager.selectedCharacter) return;
    auto* hands = manager.selectedCharacter->gameObject().addComponent<BathHAnds>();
    // A short list or an empty entry gives null, so a unicorn with fewer images leaves that hand
    // unset.
    auto object = [](const std::vector<GameManager::ImageRef>& images, size_t i) {
        return i < images.size() && images[i] ? &images[i]->gameObject() : nullptr;
    };
    hands->h0 = object(manager.armImages, 0);
    hands->h1 = object(manager.armImages, 1);
    hands->h2 = object(manager.handImages, 0);
    hands->h3 = object(manager.handImages, 1);
}

}  // namespace

void buildWashroomScene(eng::Scene&) {
    RoomShell shell;
    // Creates the manager and fills the shell, so it has to run before the builders below.
    BathManager& manager = buildRoomShell<BathManager>(kLayout, shell);
    buildRoomRow(manager, shell);
    buildSparkles(manager, shell);
    buildBasin(shell);
    buildDoor(shell);
    keepHands(manager);
    addStuckHint(shell, manager, manager);
}

}  // namespace game
