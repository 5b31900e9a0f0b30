#pragma once
// The living room as the game builds it, on an in-memory store, played with a finger.
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/MemoryStore.h"
#include "engine/render/Image.h"
#include "game/core/GameConstants.h"
#include "game/framework/TutorialFlags.h"
#include "game/framework/UiManager.h"
#include "game/frontend/living/LivingRoomManager.h"
#include "game/frontend/living/ScrollButtons.h"
#include "game/frontend/living/LivingRoomScene.h"
#include "support/ModulesFixture.h"
#include "support/Pointer.h"

namespace game {

namespace C = GameConstants;

class LivingRoomFixture : public eng::test::ModulesFixture {
  protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        eng::PreferenceStore::setCurrent(&store);
        engine->scenes().registerScene(std::string(C::Living_Room_SN), buildLivingRoomScene);
    }
    void TearDown() override {
        ModulesFixture::TearDown();
        eng::PreferenceStore::setCurrent(nullptr);
    }

    /// A player past the first play: every room's first-time tutorial has run.
    void allTutorialsDone() { game::test::markAllTutorialsRun(store); }
    /// Loads the room; its first frame has run, so it has started (the clock starts here).
    void open() {
        engine->scenes().loadScene(std::string(C::Living_Room_SN));
        frames(2);
    }
    /// Opened and past the tutorial step, with every tutorial done, so nothing covers the room.
    void openPlayedRoom() {
        allTutorialsDone();
        open();
        seconds(1.1f);
    }

    eng::GameObject& find(const std::string& name) const {
        eng::GameObject* found = engine->scenes().activeScene()->find(name);
        if (!found) ADD_FAILURE() << "no object called " << name;
        return *found;
    }
    template <class T>
    T& on(const std::string& name) const {
        T* found = find(name).getComponent<T>();
        if (!found) ADD_FAILURE() << name << " has no such component";
        return *found;
    }
    LivingRoomManager& manager() const { return on<LivingRoomManager>("Game Manager"); }
    UiManager& hud() const { return *manager().uiManager; }
    ScrollButtons& arrows() const { return on<ScrollButtons>("Scroll Arrows"); }
    /// Scrolls the panorama to a bar value (0: its left end, 1: its right end).
    void scrollTo(float value) {
        arrows().scroll->setValue(value);
        frames(1);
    }
    void tap(const std::string& name) { eng::test::tap(*engine, find(name)); }

    eng::MemoryStore store;
};

}  // namespace game
