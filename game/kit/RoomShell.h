#pragma once
// What every room scene is made of, in one call: the objects that outlive scenes, the room's
// canvas with every placed object of its layout file, the HUD drawn over it, the scene manager
// object with its holders and touch hubs, the unicorn standing in the layout's "Unicorn" place,
// the room music, and the touch hub's item layers, rest heights and play area. A room's builder
// then only wires its own pieces to what the shell made.
#include <string>

#include "engine/layout/Layout.h"
#include "game/character/Character.h"
#include "game/character/UnicornRig.h"
#include "game/framework/GameManager.h"

namespace game {

class UiManager;

/// The names a room's layout gives the shell's places: the unicorn's feet, the three parents of
/// touch items (a held item lives in the last, drawn over the whole room), the three rest heights
/// (highest first) and the area where released items may rest (its size is the area's). A room
/// whose things stand where the unicorn's thinking bubble would show gives the bubble its own
/// place.
namespace shell {
inline constexpr const char* Unicorn = "Unicorn";
inline constexpr const char* ThinkingBubble = "Thinking Bubble";
inline constexpr const char* ItemLayers[] = {"Upper Items", "Lower Items", "Held Items"};
inline constexpr const char* RestHeights[] = {"Upper Rest", "Middle Rest", "Lower Rest"};
inline constexpr const char* PlayArea = "Play Area";
}  // namespace shell

struct RoomShell {
    eng::GameObject* room = nullptr;
    UiManager* hud = nullptr;
    eng::Layout layout;
    /// Every placed object of the layout, by name.
    eng::LayoutObjects objects;
    /// The room's canvas content, where the layout's top objects hang.
    eng::Transform& content() const { return room->transform(); }
};

/// Builds the shell of a room from its layout (a path under the asset root) around a manager of
/// class Manager; the unicorn is built by buildUnicorn<Unicorn> when the layout has its place.
template <class Manager, class Unicorn = Character>
Manager& buildRoomShell(const std::string& layoutPath, RoomShell& shell);

/// The room's share of a scene manager: its holders and touch hubs, the HUD, the unicorn standing
/// at `at` under roomContent (built by build), the room music and the thinking bubble's button.
void setUpRoomManager(GameManager& manager, UiManager* hud, eng::Transform& roomContent,
                      eng::Vec3 at, UnicornBuilder build = &buildUnicorn<Character>);
/// The part of buildRoomShell that does not depend on the classes.
void fillRoomShell(RoomShell& shell, GameManager& manager, UnicornBuilder unicorn);
/// The room canvas with the layout's objects, before the manager exists.
void openRoomShell(const std::string& layoutPath, RoomShell& shell);

template <class Manager, class Unicorn>
Manager& buildRoomShell(const std::string& layoutPath, RoomShell& shell) {
    openRoomShell(layoutPath, shell);
    auto* manager = eng::GameObject::create("Game Manager")->addComponent<Manager>();
    fillRoomShell(shell, *manager, &buildUnicorn<Unicorn>);
    return *manager;
}

}  // namespace game
