#pragma once
// A small headless room for touch items: a canvas with three item layers (shelf, bench, drag),
// three rest heights (table top 200, bench top 0, floor -300 canvas units), a play area with a
// boundary collider, and the scene manager with its holders and touch hubs. Items are made
// under the bench layer with an image, a box collider and a sound source.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "game/framework/GameManager.h"
#include "game/framework/HoldersManager.h"
#include "game/framework/TouchManager.h"
#include "game/framework/touch/Boundary_Collider.h"
#include "support/ModulesFixture.h"
#include "support/Pointer.h"

namespace game::test {

class TouchRoomFixture : public eng::test::ModulesFixture {
  protected:
    static constexpr float kTop = 200.0f, kMiddle = 0.0f, kFloor = -300.0f;

    void SetUp() override {
        ModulesFixture::SetUp();
        eng::PreferenceStore::setCurrent(&store);
        openEmptyScene();
        room = eng::GameObject::create("Room");
        room->addComponent<eng::Canvas>();
        eng::GameObject* hub = eng::GameObject::create("Game Manager");
        manager = hub->addComponent<GameManager>();
        holders = hub->addComponent<HoldersManager>();
        touches = hub->addComponent<TouchManager>();
        manager->holdersManager = holders;
        manager->touchManager = touches;
        touches->gameManager = manager;
        for (const char* name : {"Shelf Layer", "Bench Layer", "Drag Layer"})
            touches->parents.push_back(child(name, {0, 0}));
        for (auto [name, y] :
             {std::pair{"Table Top", kTop}, {"Bench Top", kMiddle}, {"Floor", kFloor}})
            touches->itemPostionRefs.push_back(child(name, {0, y}));
        eng::GameObject* area = child("Play Area", {0, 0});
        auto* box = area->addComponent<eng::BoxCollider2D>();
        box->size = {1600, 800};
        box->isTrigger = true;
        boundary = area->addComponent<Boundary_Collider>();
        touches->boundary_Collider = boundary;
        frames(1);
    }
    void TearDown() override {
        ModulesFixture::TearDown();
        eng::PreferenceStore::setCurrent(nullptr);
    }

    eng::GameObject* child(const std::string& name, eng::Vec2 canvas,
                           eng::GameObject* parent = nullptr) {
        eng::GameObject* o =
            eng::GameObject::create(name, parent ? &parent->transform() : &room->transform());
        o->transform().setLocalPosition({canvas.x, canvas.y, 0});
        return o;
    }
    eng::Transform& layer(int i) { return touches->parents[i]->transform(); }

    /// A touch item of kind T on the bench layer at a canvas point.
    template <class T>
    T* makeItem(const std::string& name, eng::Vec2 canvas, eng::Vec2 size = {100, 100}) {
        eng::GameObject* o = child(name, canvas, touches->parents[1].get());
        auto* image = o->addComponent<eng::Image>();
        image->size = size;
        o->addComponent<eng::BoxCollider2D>()->size = size;
        auto* item = o->addComponent<T>();
        item->touchManager = touches;
        item->audioSource = o->addComponent<eng::AudioSource>();
        if constexpr (requires { item->dropSound; }) {
            item->holdSound = pickUp;
            item->dropSound = drop;
        }
        return item;
    }

    static float worldY(float canvasY) { return canvasY / eng::Camera::kCanvasUnitsPerWorldUnit; }
    eng::Vec2 screenAt(eng::Vec2 canvas) { return eng::test::canvasToScreen(canvas); }

    eng::MemoryStore store;
    eng::GameObject* room = nullptr;
    GameManager* manager = nullptr;
    HoldersManager* holders = nullptr;
    TouchManager* touches = nullptr;
    Boundary_Collider* boundary = nullptr;
    eng::AudioClip pickUp = eng::AudioClip::load("audio/sfx/pickup.sfx");
    eng::AudioClip drop = eng::AudioClip::load("audio/sfx/drop.sfx");
};

}  // namespace game::test
