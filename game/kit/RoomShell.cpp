/*
 * Assembles a room in two steps, with the creation of its manager between them. openRoomShell
 * makes the canvas, the layout's objects and the HUD and stores them in the RoomShell;
 * fillRoomShell then reads them, so it must come second. It calls setUpRoomManager to link
 * holders, touches, HUD, unicorn and music to the manager, and setUpTouchHub only for a layout
 * with item layers.
 */
#include "game/kit/RoomShell.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "game/framework/HoldersManager.h"
#include "game/framework/TouchManager.h"
#include "game/framework/UiManager.h"
#include "game/framework/touch/Boundary_Collider.h"
#include "game/kit/HudBuilder.h"
#include "game/kit/PersistentObjects.h"
#include "game/kit/UiParts.h"

namespace game {
namespace {

void setUpTouchHub(TouchManager& hub, const RoomShell& shell) {
    for (const char* name : shell::ItemLayers) hub.parents.emplace_back(shell.objects.object(name));
    for (const char* name : shell::RestHeights)
        hub.itemPostionRefs.emplace_back(shell.objects.object(name));
    eng::GameObject* area = shell.objects.object(shell::PlayArea);
    const eng::LayoutEntry* entry = shell.layout.find(shell::PlayArea);
    // Without a sized play area the hub still has its layers and rest heights, but gets no
    // boundary here.
    if (!area || !entry || !entry->size) return;
    ui::trigger(*area, *entry->size);
    hub.boundary_Collider = area->addComponent<Boundary_Collider>();
}

}  // namespace

void setUpRoomManager(GameManager& manager, UiManager* hud, eng::Transform& roomContent,
                      eng::Vec3 at, UnicornBuilder build) {
    eng::GameObject& hub = manager.gameObject();
    auto* holders = hub.addComponent<HoldersManager>();
    holders->gameManagers = &manager;
    auto* touches = hub.addComponent<TouchManager>();
    touches->gameManager = &manager;
    manager.holdersManager = holders;
    manager.touchManager = touches;
    manager.uiManager = hud;
    if (hud) hud->gameManager = &manager;

    // The unicorn is attached before the bubble is wired, because the code below reads
    // manager.selectedCharacter.
    build(roomContent, at, "Character", GameConstants::defaultCharacterNumber).attachTo(manager);

    auto* music =
        ui::child("Music", hub.transform())
            ->addComponent<eng::AudioSource>(eng::AudioClip::load("audio/music/rooms.music"));
    music->loop = true;
    music->music = true;
    manager.musicAudioSource = music;

    // Tapping the thinking bubble goes to the room it suggests.
    if (Character* unicorn = manager.selectedCharacter.get(); unicorn && unicorn->buble && hud)
        if (auto* button = unicorn->buble->getComponent<eng::Button>())
            button->onClick.addListener([target = eng::Ref<UiManager>(hud)] {
                // The listener holds a reference it can test, not the bare hud pointer, so a tap
                // after the HUD has gone does nothing.
                if (target) target->clickOnBuble();
            });
}

void openRoomShell(const std::string& layoutPath, RoomShell& shell) {
    ensurePersistentObjects();
    shell.room = eng::GameObject::create("Room");
    shell.room->addComponent<eng::Canvas>();
    shell.layout = eng::Layout::load(layoutPath);
    shell.objects = shell.layout.build(shell.room->transform());
    shell.hud = buildHud(shell.room);
}

void fillRoomShell(RoomShell& shell, GameManager& manager, UnicornBuilder unicorn) {
    eng::Transform* place =
        shell.layout.find(shell::Unicorn) ? shell.objects.transform(shell::Unicorn) : nullptr;
    // A layout without the unicorn's place has it stand at the origin of the room's content.
    setUpRoomManager(manager, shell.hud, place ? *place : shell.content(), {}, unicorn);
    // The bubble belongs to the unicorn, so it can move only once the unicorn is built.
    Character* built = manager.selectedCharacter.get();
    if (shell.layout.find(shell::ThinkingBubble) && built && built->buble)
        built->buble->transform().setPosition(
            shell.objects.transform(shell::ThinkingBubble)->position());
    // ItemLayers[2] is "Held Items": its presence in the layout decides whether the room gets
    // touch layers.
    if (shell.layout.find(shell::ItemLayers[2]) && manager.touchManager)
        setUpTouchHub(*manager.touchManager, shell);
}

}  // namespace game
