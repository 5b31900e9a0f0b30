#pragma once
// A room as the game builds it, headless: the economy store, the HUD, a scene manager with its
// holders and touch hubs, and the unicorn. The scene's name is the test's choice, since the
// bubble and the unicorn's taps behave by the room they are in.
#include <string>

#include "engine/core/Engine.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/render/Canvas.h"
#include "game/character/Character.h"
#include "game/character/UnicornRig.h"
#include "game/kit/RoomShell.h"
#include "game/core/EconomyHandler.h"
#include "game/core/GameConstants.h"
#include "game/framework/GameManager.h"
#include "game/framework/UiManager.h"
#include "game/kit/HudBuilder.h"
#include "game/kit/PersistentObjects.h"
#include "support/ModulesFixture.h"

namespace game::test {

namespace GC = GameConstants;

class RoomFixture : public eng::test::ModulesFixture {
  protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        eng::PreferenceStore::setCurrent(&store);
    }
    void TearDown() override {
        ModulesFixture::TearDown();
        eng::PreferenceStore::setCurrent(nullptr);
    }

    /// Builds and opens a room called name; its objects have not started yet.
    void buildRoom(const std::string& name = "Test Room") {
        engine->scenes().registerScene(name, [](eng::Scene&) {
            ensurePersistentObjects();
            eng::GameObject* room = eng::GameObject::create("Room");
            room->addComponent<eng::Canvas>();
            setUpRoomManager(*eng::GameObject::create("Game Manager")->addComponent<GameManager>(),
                             buildHud(room), room->transform(), {0.0f, -440.0f, 0.0f});
        });
        engine->scenes().loadScene(name);
        engine->scenes().endOfFrame();
    }
    /// Builds the room and runs its first frame, so the scene has started.
    void openRoom(const std::string& name = "Test Room") {
        buildRoom(name);
        frames(1);
    }

    GameManager& manager() { return *scene().find("Game Manager")->getComponent<GameManager>(); }
    UiManager& hud() { return *manager().uiManager; }
    Character& unicorn() { return *manager().selectedCharacter; }
    EconomyHandler& economy() { return *EconomyHandler::instance; }
    int state() { return unicorn().characterAnimator->getInteger(std::string(GC::characterState)); }
    eng::Scene& scene() { return *engine->scenes().activeScene(); }

    eng::MemoryStore store;
};

}  // namespace game::test
