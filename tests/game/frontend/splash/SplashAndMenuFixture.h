#pragma once
// The game's real scenes on the headless engine with an in-memory store, opened the way the game
// opens them. The rooms the front end leads to are looked at by name only, so a case can tell
// where a tap led; a room that does not exist yet is stood in for by an empty scene of its name.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryStore.h"
#include "game/GameScenes.h"
#include "game/core/AnalyticsService.h"
#include "game/core/GameConstants.h"
#include "game/services/AdsManager.h"
#include "support/ModulesFixture.h"
#include "support/Pointer.h"
#include "tools/monkey/Monkey.h"

namespace game {

namespace C = GameConstants;

class SplashAndMenuFixture : public eng::test::ModulesFixture {
  protected:
    void SetUp() override {
        eng::test::ModulesFixture::SetUp();
        eng::PreferenceStore::setCurrent(&store);
        eng::Platform::get().resetForTests();
        eng::Platform::get().setOpenUrlsInBrowser(false);
        AnalyticsService::get().resetForTests();
        registerScenes(engine->scenes());
        for (Literal room : {C::character_Selection_SN, C::Living_Room_SN})
            if (!engine->scenes().hasScene(std::string(room)))
                engine->scenes().registerScene(std::string(room), [](eng::Scene&) {});
    }
    void TearDown() override {
        eng::test::ModulesFixture::TearDown();
        eng::PreferenceStore::setCurrent(nullptr);
        eng::Platform::get().resetForTests();
        AnalyticsService::get().resetForTests();
    }

    /// Quits and launches the game again: a fresh engine and services on the same saved values.
    void nextLaunch() {
        TearDown();
        SetUp();
    }
    /// Opens a scene as the game does and lets it start.
    void open(const std::string& name) {
        engine->scenes().loadScene(name);
        frames(2);
    }
    std::string activeScene() const { return engine->scenes().activeScene()->name(); }
    eng::GameObject* find(const std::string& name) const {
        eng::GameObject* found = engine->scenes().activeScene()->find(name);
        EXPECT_NE(found, nullptr) << "no object called " << name;
        return found;
    }
    /// Taps the object of this name in the active scene.
    void tapOn(const std::string& name) {
        if (eng::GameObject* target = find(name)) eng::test::tap(*engine, *target);
    }
    bool shown(const std::string& name) const {
        eng::GameObject* found = engine->scenes().activeScene()->find(name);
        return found && found->activeInHierarchy();
    }
    AdsManager& ads() { return *AdsManager::Instance; }
    const std::vector<std::string>& openedLinks() { return eng::Platform::get().openedUrls(); }
    /// A child who has played every lesson before, the tub's steps included.
    void returningChild() {
        monkey::markLessonsDone(store);
        for (const std::string& key :
             {C::subStepKey(C::isFirstTimeBathTutorialRun, C::SubStep::SoapT),
              C::subStepKey(C::isFirstTimeBathTutorialRun, C::SubStep::ShowerT),
              C::towelSubStepKey(C::SubStep::Bath_Click),
              C::towelSubStepKey(C::SubStep::Bath_Drag)})
            store.setInt(key, 1);
    }
    void setInt(Literal key, int value) { store.setInt(std::string(key), value); }
    int storedInt(Literal key) const { return store.getInt(std::string(key), 0); }

    eng::MemoryStore store;
};

}  // namespace game
