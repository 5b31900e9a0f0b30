#pragma once
// The tub room with its shop and bath bombs, headless on a memory store: a room manager with its
// touch hub's parents and rest heights, a shelf with plus signs, the tub's two water layers, one
// soap in its dish, then the bombs and the shop as the room's builder makes them.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "game/character/UnicornRig.h"
#include "game/kit/RoomShell.h"
#include "game/core/AnalyticsService.h"
#include "game/core/EconomyHandler.h"
#include "game/framework/TouchManager.h"
#include "game/framework/UiManager.h"
#include "game/rooms/tub/bombs/BombEffect.h"
#include "game/rooms/tub/Soap.h"
#include "game/rooms/tub/TubCharacter.h"
#include "game/rooms/tub/TubManager.h"
#include "game/rooms/tub/bombs/BathBombsBuilder.h"
#include "game/kit/HudBuilder.h"
#include "game/kit/PersistentObjects.h"
#include "game/rooms/tub/shop/TubShopBuilder.h"
#include "support/ModulesFixture.h"
#include "support/Pointer.h"

namespace game::test {

class ShopRoomFixture : public eng::test::ModulesFixture {
  protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        eng::PreferenceStore::setCurrent(&store);
        AnalyticsService::get().resetForTests();
        // A later bath: no soap lesson, so the room starts quietly.
        store.setInt(GameConstants::subStepKey(GameConstants::isFirstTimeBathTutorialRun,
                                               GameConstants::SubStep::SoapT),
                     1);
    }
    void TearDown() override {
        ModulesFixture::TearDown();
        eng::PreferenceStore::setCurrent(nullptr);
        AnalyticsService::get().resetForTests();
    }

    /// Builds the room and runs its first frame.
    void openRoom() {
        engine->scenes().registerScene("Tub Test", [](eng::Scene&) { buildRoom(); });
        engine->scenes().loadScene("Tub Test");
        engine->scenes().endOfFrame();
        frames(1);
    }

    static eng::GameObject* node(const char* name, eng::Transform& parent, eng::Vec3 at = {}) {
        eng::GameObject* o = eng::GameObject::create(name, &parent);
        o->transform().setLocalPosition(at);
        return o;
    }
    static eng::Image* art(const char* name, eng::Transform& parent, eng::Vec3 at,
                           const std::string& file) {
        auto* image = node(name, parent, at)->addComponent<eng::Image>();
        image->sprite = eng::Sprite::load("art/rooms/tub/" + file);
        image->setNativeSize();
        image->raycastTarget = false;
        return image;
    }

    static void buildRoom() {
        ensurePersistentObjects();
        eng::GameObject* room = eng::GameObject::create("Room");
        room->addComponent<eng::Canvas>();
        eng::Transform& r = room->transform();
        art("Background", r, {}, "background.svg");
        auto* manager = eng::GameObject::create("Tub Manager")->addComponent<TubManager>();
        art("Tub Back", r, {0.0f, -110.0f, 0.0f}, "tub_back.svg");
        eng::Image* back =
            art("Water Back", r, {0.0f, -124.0f, 0.0f}, "water/water_back_plain.svg");
        setUpRoomManager(*manager, buildHud(room), r, {0.0f, -300.0f, 0.0f});
        eng::Image* front =
            art("Water Front", r, {0.0f, -152.0f, 0.0f}, "water/water_front_plain.svg");
        art("Tub Front", r, {0.0f, -290.0f, 0.0f}, "tub_front.svg");

        TouchManager& touches = *manager->touchManager;
        for (const char* name : {"In The Water", "Room Items", "Drag Layer"})
            touches.parents.emplace_back(node(name, r));
        for (float y : {200.0f, 0.0f, -300.0f})
            touches.itemPostionRefs.emplace_back(node("Rest Height", r, {0.0f, y, 0.0f}));
        eng::GameObject* shelf = node("Shelf", r, {-655.0f, 0.0f, 0.0f});
        manager->scrollParent = shelf;
        for (int i = 0; i < 3; ++i)
            manager->plusSign.emplace_back(
                &art("Plus", shelf->transform(), {}, "shelf/shelf_plus.svg")->gameObject());

        eng::GameObject* soaps = node("Soap Templates", r);
        soaps->setActive(false);
        eng::Ref<TubManager> owner(manager);
        auto soapDish = [owner](eng::Transform* parent) {
            eng::GameObject* dish =
                &art("Soap Dish", *parent, {}, "soaps/soap_dish.svg")->gameObject();
            eng::Image* bar = art("Soap", dish->transform(), {}, "soaps/soap_3.svg");
            auto* box = bar->gameObject().addComponent<eng::BoxCollider2D>();
            box->size = bar->size;
            box->setEnabled(false);
            auto* soap = bar->gameObject().addComponent<Soap>();
            soap->soapNumber = SoapNumber::THREE;
            soap->priceOfItem = 15;
            if (owner) soap->touchManager = owner->touchManager;
            return dish;
        };
        eng::GameObject* dish = soapDish(&soaps->transform());
        dish->setPrefab(soapDish);
        manager->allTubItems.emplace_back(
            dish->transform().child(0)->gameObject().getComponent<Soap>());

        buildBathBombs(*manager, r, {back, front});
        buildTubShop(*manager, *manager->uiManager, r);
    }

    /// The star balance the room opens with.
    void setStars(int balance) {
        store.setInt(std::string(GameConstants::starsValuePreference), balance);
    }

    TubManager& manager() { return *scene().find("Tub Manager")->getComponent<TubManager>(); }
    UiManager& hud() { return *manager().uiManager; }
    EconomyHandler& economy() { return *EconomyHandler::instance; }
    eng::Scene& scene() { return *engine->scenes().activeScene(); }
    const std::vector<std::string>& sent() { return AnalyticsService::get().sentEvents(); }

    /// The template of a bomb kind.
    BombEffect& bombTemplate(BOMBEFFECT kind) {
        for (auto& item : manager().allTubItems)
            if (auto* bomb = dynamic_cast<BombEffect*>(item.get());
                bomb && bomb->bOMBEFFECT == kind)
                return *bomb;
        throw std::runtime_error("no such bomb");
    }
    /// The bombs of a kind standing on the shelf or in the basket.
    std::vector<BombEffect*> bombsOf(BOMBEFFECT kind) {
        std::vector<BombEffect*> found;
        for (auto& item : manager().selectedItems)
            if (auto* bomb = dynamic_cast<BombEffect*>(item.get());
                bomb && bomb->bOMBEFFECT == kind)
                found.push_back(bomb);
        return found;
    }
    /// Drags a thing from where it is by a finger's way and lets go.
    void dragAndDrop(const eng::GameObject& item, eng::Vec2 by = {300.0f, 200.0f}) {
        eng::Vec2 from = eng::test::screenPointOf(item);
        eng::test::drag(*engine, from, from + by, 6);
    }

    eng::MemoryStore store;
};

}  // namespace game::test
