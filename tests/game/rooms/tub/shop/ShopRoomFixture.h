#pragma once
// The tub room as the game builds it, with its shop and bath bombs, headless on a memory store,
// after the first bath (no lessons, so the room starts quietly); and the shop's and the bombs'
// things by kind.
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/AnalyticsService.h"
#include "game/framework/TouchManager.h"
#include "game/rooms/tub/bombs/BombEffect.h"
#include "tests/game/rooms/tub/TubFixture.h"

namespace game::test {

class ShopRoomFixture : public TubFixture {
  protected:
    void SetUp() override {
        TubFixture::SetUp();
        AnalyticsService::get().resetForTests();
        markLessonsDone();
    }
    void TearDown() override {
        TubFixture::TearDown();
        AnalyticsService::get().resetForTests();
    }

    /// Builds the room and runs its first frames.
    void openRoom() { openTub(); }

    /// The star balance the room opens with.
    void setStars(int balance) {
        store.setInt(std::string(GameConstants::starsValuePreference), balance);
    }

    TubManager& manager() { return tub(); }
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
};

}  // namespace game::test
