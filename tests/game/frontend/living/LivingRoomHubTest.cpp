// The hub's own step of the first play and what it offers afterwards: the hand at the tub on a
// first visit, the entries, the daily egg and the thinking bubble once every tutorial has run.
#include "engine/ui/Button.h"
#include "game/character/Character.h"
#include "game/frontend/daily/DailyRewardHandler.h"
#include "tests/game/frontend/living/LivingRoomFixture.h"

namespace game {
namespace {

using LivingRoomHubTest = LivingRoomFixture;

// Moves the living room through simulated time and checks which objects are active just before and
// just after a delay runs out. Tutorial flags go into the store before the room opens, because
// they decide between the pointing hand and the full set of entries. A null reference counts as
// not shown, so a hand or bubble that does not exist fails an expectation instead of crashing the
// test.
bool shown(const eng::Ref<eng::GameObject>& object) {
    return object && object->activeInHierarchy();
}

TEST_F(LivingRoomHubTest, FirstVisitPointsAtTheTubAfterOneSecondWithTheEntriesHidden) {
    open();
    LivingRoomManager& m = manager();
    // Taken before the button is lifted: the lift changes its parent but not the Transform itself,
    // so this reference serves the checks before and after.
    eng::Transform& tubButton = *hud().tubIcon->transform().parent();
    seconds(0.9f);
    EXPECT_FALSE(shown(hud().hand)) << "not before the tutorial step";
    seconds(0.2f);
    ASSERT_TRUE(shown(hud().hand));
    EXPECT_NEAR(hud().hand->transform().position().x, tubButton.position().x, 1e-3f);
    EXPECT_NEAR(hud().hand->transform().position().y, tubButton.position().y, 1e-3f);
    EXPECT_EQ(tubButton.parent(), &hud().tutorialBG->transform()) << "lifted over the backdrop";
    EXPECT_TRUE(tubButton.gameObject().getComponent<eng::Button>()->interactable());
    for (eng::GameObject* entry :
         {&m.characterSelect->gameObject(), m.miniGameObj.get(), m.paintingObj.get()})
        EXPECT_FALSE(entry->activeInHierarchy()) << entry->name();
    EXPECT_FALSE(store.hasKey(std::string(C::dailyRewardFirstDaySave))) << "no egg yet";
}

TEST_F(LivingRoomHubTest, ALaterTourStepPointsAtTheNextRoom) {
    // With only this one flag set the tour is under way but not finished, so the hand moves on to
    // the kitchen.
    store.setInt(std::string(C::isFirstTimeLivingRoomTutorialRun), 1);
    open();
    seconds(1.1f);
    ASSERT_TRUE(shown(hud().hand));
    eng::Transform& kitchenButton = *hud().kitchenIcon->transform().parent();
    EXPECT_EQ(kitchenButton.parent(), &hud().tutorialBG->transform());
}

TEST_F(LivingRoomHubTest, AfterEveryTutorialTheEntriesTheEggAndTheBubbleAt11Seconds) {
    allTutorialsDone();
    open();
    LivingRoomManager& m = manager();
    seconds(0.9f);
    EXPECT_FALSE(m.paintingObj->activeInHierarchy());
    seconds(0.2f);
    for (eng::GameObject* entry :
         {&m.characterSelect->gameObject(), m.miniGameObj.get(), m.paintingObj.get()})
        EXPECT_TRUE(entry->activeInHierarchy()) << entry->name();
    EXPECT_FALSE(shown(hud().hand)) << "nothing left to show";
    EXPECT_EQ(store.getInt(std::string(C::dailyRewardFirstDaySave)), 1) << "the daily look ran";
    EXPECT_EQ(m.dailyRewardHandler->currentDay, 0);

    const eng::Ref<eng::GameObject>& bubble = m.selectedCharacter->buble;
    // The waits add up over the whole test: 0.9 + 0.2 + 9.8 = 10.9 s, and the next 0.3 s crosses
    // the 11 s mark at 11.2 s. Changing an earlier wait shifts this check too.
    seconds(9.8f);  // 10.9 s after the start
    EXPECT_FALSE(shown(bubble));
    seconds(0.3f);
    EXPECT_TRUE(shown(bubble)) << "every need starts low, so the first draw shows a room";
}

TEST_F(LivingRoomHubTest, EachEntryLeadsToItsScene) {
    const struct {
        const char* entry;
        Literal scene;
    } cases[] = {{"Characters Entry", C::character_Selection_SN},
                 {"Alphabet Entry", C::Alphabet_MG_SN},
                 {"Painting Entry", C::Drawing_MG_SN}};
    for (const auto& c : cases) {
        // An empty scene takes the target's name, so the test depends on the name that gets loaded
        // and not on the set-up of the real scene.
        engine->scenes().registerScene(std::string(c.scene), [](eng::Scene&) {});
        openPlayedRoom();
        tap(c.entry);
        seconds(2.0f);
        EXPECT_EQ(engine->scenes().activeScene()->name(), std::string(c.scene)) << c.entry;
    }
}

}  // namespace
}  // namespace game
