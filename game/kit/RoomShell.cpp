#include "game/kit/RoomShell.h"

#include "engine/render/Canvas.h"
#include "game/framework/TouchManager.h"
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
    if (!area || !entry || !entry->size) return;
    ui::trigger(*area, *entry->size);
    hub.boundary_Collider = area->addComponent<Boundary_Collider>();
}

}  // namespace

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
    setUpRoomManager(manager, shell.hud, place ? *place : shell.content(), {}, unicorn);
    if (shell.layout.find(shell::ItemLayers[2]) && manager.touchManager)
        setUpTouchHub(*manager.touchManager, shell);
}

}  // namespace game
