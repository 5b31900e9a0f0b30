/*
 * Builds the living room under one canvas: the backdrop, then the HUD, the room manager and the
 * daily reward. The persistent objects are ensured before anything else, and the HUD is built
 * before the manager and the reward because both are given it.
 */
#include "game/scenes/LivingRoomScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "game/character/UnicornRig.h"
#include "game/framework/GameManager.h"
#include "game/scenes/DailyRewardBuilder.h"
#include "game/scenes/HudBuilder.h"
#include "game/scenes/PersistentObjects.h"

namespace game {

void buildLivingRoomScene(eng::Scene&) {
    ensurePersistentObjects();
    eng::GameObject* room = eng::GameObject::create("Room");
    room->addComponent<eng::Canvas>();
    eng::GameObject* background = eng::GameObject::create("Background", &room->transform());
    auto* image = background->addComponent<eng::Image>();
    image->sprite = eng::Sprite::load("art/rooms/living/background.svg");
    // Follows the sprite's assignment, as the native size is taken from the sprite.
    image->setNativeSize();
    image->raycastTarget = false;
    UiManager* hud = buildHud(room);
    setUpRoomManager(*eng::GameObject::create("Game Manager")->addComponent<GameManager>(), hud,
                     room->transform(), {0.0f, -440.0f, 0.0f});
    buildDailyReward(room->transform(), *hud);
}

}  // namespace game
