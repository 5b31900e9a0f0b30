// Every room that lists hint steps shows a returning child its first step after a quiet pause
// (the tub and the kitchen have their own, longer tests).
#include <gtest/gtest.h>

#include "game/GameScenes.h"
#include "game/core/GameConstants.h"
#include "game/framework/GameManager.h"
#include "game/framework/UiManager.h"
#include "game/kit/StuckHint.h"
#include "support/Pointer.h"
#include "support/SceneFixture.h"
#include "tools/monkey/Monkey.h"

namespace game::test {
namespace stuck_hint_rooms_test {

namespace GC = GameConstants;

class StuckHintRoomsTest : public eng::test::SceneFixture {};

TEST_F(StuckHintRoomsTest, EachRoomShowsItsFirstStepAfterAPause) {
    struct Case {
        Literal room;
        const char* step;
    };
    const Case cases[] = {
        {GC::Sleeping_SN, "lamp"}, {GC::Toilet_SN, "door"},        {GC::HandWash_SN, "soap"},
        {GC::PlayArea_SN, "toy"},  {GC::Medical_SN, "instrument"}, {GC::Dressup_SN, "category"},
        {GC::Washroom_SN, "room"},
    };
    for (const Case& c : cases) {
        restart();
        monkey::markLessonsDone(store);
        registerScenes(engine->scenes());
        openScene(std::string(c.room));
        seconds(3.0f);  // rooms that bring their things in a moment have brought them
        auto* manager = engine->scenes().activeScene()->find("Game Manager");
        ASSERT_NE(manager, nullptr) << c.room;
        StuckHint* hint = manager->getComponent<StuckHint>();
        ASSERT_NE(hint, nullptr) << c.room;
        UiManager& hud = *hint->hud;
        // A room's own pointer at the start keeps the hint away; it is put away here as the
        // room's first touch would, and a touch on the banner starts the quiet time.
        hud.offTutorial();
        eng::test::press(*engine, {5.0f, 5.0f});
        eng::test::release(*engine, {5.0f, 5.0f});
        seconds(8.5f);
        EXPECT_TRUE(hint->showing()) << c.room;
        EXPECT_EQ(hint->shownStep(), c.step) << c.room;
        EXPECT_TRUE(hud.hand->activeInHierarchy()) << c.room;
    }
}

}  // namespace stuck_hint_rooms_test
}  // namespace game::test
