#pragma once
// The living room, with its HUD and daily reward, on an in-memory store and a clock the test
// moves, played with a finger through the event system.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/prefs/MemoryStore.h"
#include "engine/render/Image.h"
#include "game/core/EconomyHandler.h"
#include "game/core/GameConstants.h"
#include "game/core/TimerHandler.h"
#include "game/framework/TutorialFlags.h"
#include "game/framework/UiManager.h"
#include "game/frontend/daily/DailyRewardHandler.h"
#include "game/frontend/living/LivingRoomScene.h"
#include "support/ModulesFixture.h"
#include "support/Pointer.h"

namespace game {

namespace C = GameConstants;

class DailyRewardFixture : public eng::test::ModulesFixture {
  protected:
    static constexpr std::int64_t kHour = 3'600'000;
    // 1 March 2024, 9:00 on the local clock.
    static constexpr std::int64_t kStart = 63'844'880'400'000;
    static constexpr int kCrackFrames = 8;

    void SetUp() override {
        ModulesFixture::SetUp();
        eng::PreferenceStore::setCurrent(&store);
        engine->scenes().registerScene(std::string(C::Living_Room_SN), buildLivingRoomScene);
        allTutorialsDone();
    }
    /// A player past the first play: every room's first-time tutorial has run.
    void allTutorialsDone() { game::test::markAllTutorialsRun(store); }
    void TearDown() override {
        ModulesFixture::TearDown();
        eng::PreferenceStore::setCurrent(nullptr);
    }

    /// Opens (or reopens) the room as its manager starts it, before its look for a reward.
    void openRoom() {
        engine->scenes().loadScene(std::string(C::Living_Room_SN));
        frames(2);
        engine->forEachActiveObject([this](eng::GameObject& o) {
            if (auto* found = o.getComponent<UiManager>()) hud = found;
            if (auto* found = o.getComponent<DailyRewardHandler>()) daily = found;
        });
        ASSERT_TRUE(hud && daily) << "the living room carries the HUD and the daily reward";
        TimerHandler::instance->now = [this] { return now; };
        hud->updateUI();
    }
    /// Opens the room and waits for its own look for a reward, 1 s after it started.
    void visit() {
        openRoom();
        seconds(1.0f);
    }
    void hoursLater(double hours) { now += std::int64_t(hours * double(kHour)); }

    bool iconShown() const {
        return daily->dailyRewardIconAnim->transform().parent()->gameObject().activeSelf();
    }
    eng::GameObject& icon() const { return daily->dailyRewardIconAnim->gameObject(); }
    eng::GameObject& egg(int day) const { return *daily->eggs[size_t(day)]; }
    eng::GameObject& bigEgg() const { return *daily->eggAppearPos; }
    eng::GameObject& gift(int day) const { return *daily->rewards[size_t(day)]; }
    eng::GameObject& claimButton(int day) const {
        eng::Transform& g = gift(day).transform();
        return g.child(g.childCount() - 1)->child(0)->gameObject();
    }
    const eng::Sprite& bigEggSprite() const { return bigEgg().getComponent<eng::Image>()->sprite; }

    void tap(const eng::GameObject& object) { eng::test::tap(*engine, object); }
    /// Taps the icon and waits for the row of eggs to pop in.
    void openTodaysDialog() {
        tap(icon());
        seconds(0.7f);
    }
    /// Taps the icon, today's egg in the row, then the big egg until the gift comes out.
    void openTodaysEgg() {
        openTodaysDialog();
        tap(egg(daily->currentDay));
        for (int i = 0; i < kCrackFrames; ++i) tap(bigEgg());
    }
    /// The whole day: egg opened, gift landed, claimed, stars flown in, dialogs closed.
    void playToday() {
        openTodaysEgg();
        seconds(2.1f);
        tap(claimButton(daily->currentDay));
        seconds(4.0f);
    }

    int stars() const { return store.getInt(std::string(C::starsValuePreference)); }
    int flag(Literal prefix, int day) const { return store.getInt(C::dailyKey(prefix, day)); }

    eng::MemoryStore store;
    eng::Ref<UiManager> hud;
    eng::Ref<DailyRewardHandler> daily;
    std::int64_t now = kStart;
};

}  // namespace game
