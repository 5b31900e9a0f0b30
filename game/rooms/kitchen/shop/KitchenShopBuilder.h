#pragma once
// The kitchen's shop: a panel with a page of entries for the foods and one for the drinks of the
// manager's allItemsOfKitchen (a few of them free for a video), the arrows that turn the pages,
// the basket the bought things land in and the little unicorn beside it. The room's shop button
// opens it; closing it serves what was bought on the free plates.
#include "engine/core/GameObject.h"

namespace game {

class KitchenManager;
class UiManager;

/// Run after the foods and drinks are in manager.allItemsOfKitchen. Sets manager.kitchenShop
/// (hidden), manager.shopButton, the basket unicorn and its body images; returns the shop's root.
eng::GameObject* buildKitchenShop(KitchenManager& manager, UiManager& hud, eng::Transform& room);

}  // namespace game
