#pragma once
// A room with nothing but the HUD, on an in-memory store, started as a room's manager starts it.
#include <gtest/gtest.h>

#include "engine/prefs/MemoryStore.h"
#include "engine/tween/Tween.h"
#include "game/core/EconomyHandler.h"
#include "game/framework/UiManager.h"
#include "game/kit/HudBuilder.h"
#include "game/kit/PersistentObjects.h"
#include "support/ModulesFixture.h"

namespace game {

namespace C = GameConstants;

class HudFixture : public eng::test::ModulesFixture {
  protected:
    void SetUp() override {
        eng::test::ModulesFixture::SetUp();
        eng::PreferenceStore::setCurrent(&store);
        engine->scenes().registerScene("Room", [this](eng::Scene&) {
            ensurePersistentObjects();
            hud = buildHud(nullptr);
            hud->isMiniGame = miniGame;
        });
        engine->scenes().registerScene("Elsewhere", [](eng::Scene&) {});
    }
    void TearDown() override {
        eng::test::ModulesFixture::TearDown();
        eng::PreferenceStore::setCurrent(nullptr);
    }
    /// Opens the room and starts its meters, as its scene manager does at the start.
    void openRoom() {
        engine->scenes().loadScene("Room");
        frames(2);  // loaded between frames, started on the next
        EconomyHandler::instance->tubTimer = 100.0f;
        EconomyHandler::instance->kitchenTimer = 100.0f;
        hud->updateUI();
    }
    /// Leaves the room (its HUD writes its meters back), so a case can start from fresh values.
    void leave() {
        engine->scenes().loadScene("Elsewhere");
        frames(1);
    }
    float tubFill() { return hud->tubIcon->fillAmount; }
    float storedTub() { return store.getFloat(std::string(C::tubValuePreference)); }

    eng::MemoryStore store;
    eng::Ref<UiManager> hud;
    bool miniGame = false;
};

}  // namespace game
