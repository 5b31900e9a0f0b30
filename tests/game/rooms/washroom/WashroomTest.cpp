// The washroom lights the button of the next lesson, or of the neediest room once every lesson is
// done, and its basin fills and drains from wherever its water stands.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "game/GameScenes.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/rooms/washroom/Bason.h"
#include "game/rooms/washroom/BathManager.h"
#include "game/rooms/washroom/Click_Open_Washroom_Door.h"
#include "game/rooms/washroom/LockedRoomButton.h"
#include "support/Pointer.h"
#include "support/SceneFixture.h"

namespace game::test {
namespace washroom_test {

namespace GC = GameConstants;

// The order matters: markLessons compares with >=, so each value includes the lessons of those
// before it, and a new stage has to be placed where it falls in that sequence.
enum class Lessons { None, Tub, TubAndToilet, All };

// Each test fills the store, opens the room and lets the manager make its choice, then reads the
// lit button, the pressable ones and the row's position through the helpers below.
class WashroomTest : public eng::test::SceneFixture {
  protected:
    // Scenes are registered on the engine, so a test that calls restart registers them again
    // before it opens the room.
    void SetUp() override {
        SceneFixture::SetUp();
        registerScenes(engine->scenes());
    }

    // TubAndToilet, for example, writes the first two keys and leaves the hand wash open. The
    // separate isAllTutorialRun flag is not written here; the bubble test sets it itself.
    void markLessons(Lessons done) {
        if (done >= Lessons::Tub) store.setInt(std::string(GC::isFirstTimeBathTutorialRun), 1);
        if (done >= Lessons::TubAndToilet)
            store.setInt(GC::subStepKey(GC::isFirstTimeToiletTutorialRun, GC::SubStep::ToiletPos),
                         1);
        if (done >= Lessons::All)
            store.setInt(
                GC::subStepKey(GC::isFirstTimeHandWashTutorialRun, GC::SubStep::BAison_IN_BAth), 1);
    }
    /// Opens the washroom; with needs given, the three icons read them (no drain) when the
    /// manager chooses, a second after the start.
    void openWashroom(const float* needs = nullptr) {
        // The icons exist only once the scene is open, and the manager reads them about a second
        // later, so the needs are set in between. Killing the tweens first stops a running drain
        // from changing them. The array must hold three values in the order tub, toilet, hand
        // wash; null leaves the icons as they are.
        openScene(std::string(GC::Washroom_SN));
        if (needs) {
            eng::Tween::killAll();
            hud().tubIcon->fillAmount = needs[0];
            hud().toiletIcon->fillAmount = needs[1];
            hud().handWashIcon->fillAmount = needs[2];
        }
        seconds(1.1f);
    }

    BathManager& manager() {
        return *engine->scenes().activeScene()->find("Game Manager")->getComponent<BathManager>();
    }
    UiManager& hud() { return *manager().uiManager; }
    /// The one button whose highlight plays, or -1 (and a failure) when not exactly one.
    int litButton() {
        // If several play, the last index is returned along with the failure; the test itself goes
        // on.
        int lit = -1, count = 0;
        for (int i = 0; i < 3; ++i)
            if (manager().objectAnimations[i]->isPlaying()) lit = i, ++count;
        EXPECT_EQ(count, 1);
        return lit;
    }
    // Lists the buttons in the manager's own order, so the constants such as TubButton serve as
    // indexes into the result.
    std::vector<bool> pressable() {
        std::vector<bool> open;
        for (auto& button : manager().buttons) open.push_back(button->interactable());
        return open;
    }
};

// Walks through the stages with the HUD's toilet request on or off. In the second case the request
// is set but the tub is still to be learned, so the row stays at 0; once the tub is done the row
// goes to 1, with the request or without it.
TEST_F(WashroomTest, EachStageOfTheLessonsLightsItsRoomAndOnlyThatOneCanBePressed) {
    struct Case {
        Lessons done;
        bool toiletButtonUsed;  // the HUD's toilet button asked for the row's far end
        int lit;
        float rowAt;
    };
    const Case cases[] = {
        {Lessons::None, false, BathManager::TubButton, 0.0f},
        {Lessons::None, true, BathManager::TubButton, 0.0f},  // the tub stays in sight
        {Lessons::Tub, false, BathManager::ToiletButton, 1.0f},
        {Lessons::TubAndToilet, true, BathManager::HandWashButton, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.done) << " " << c.toiletButtonUsed);
        restart();
        registerScenes(engine->scenes());
        markLessons(c.done);
        // The bool is stored as 1 or 0, and it has to be there before the room opens.
        store.setInt(std::string(GC::bathButtonClicked), c.toiletButtonUsed);
        openWashroom();
        EXPECT_EQ(litButton(), c.lit);
        std::vector<bool> only(3, false);
        only[static_cast<size_t>(c.lit)] = true;
        EXPECT_EQ(pressable(), only);
        EXPECT_FLOAT_EQ(manager().scrollValue->value(), c.rowAt);
        EXPECT_TRUE(hud().hand->activeSelf());
        const eng::Vec3 hand = hud().hand->transform().position();
        const eng::Vec3 lit = manager().buttons[static_cast<size_t>(c.lit)]->transform().position();
        EXPECT_NEAR(hand.x, lit.x, 1e-4f);
        EXPECT_NEAR(hand.y, lit.y, 1e-4f);
        EXPECT_TRUE(manager().p1->gameObject().activeInHierarchy());
        // While a lesson leads, the row cannot be scrolled away from the lit button.
        EXPECT_FALSE(manager().scrolr->getComponent<eng::ScrollRect>()->enabled());
        // The default of -1 tells a key that is missing from one that was stored as 0, so this
        // asks for the request to be really written back.
        EXPECT_EQ(store.getInt(std::string(GC::bathButtonClicked), -1), 0);
    }
}

// In these cases the tub or the toilet is lit only when its value is strictly below both others;
// everything else falls to the hand wash. With 0.3, 0.3 and 0.5 neither of the first two beats the
// other, so the hand wash is lit although its value is the highest.
TEST_F(WashroomTest, OnceTheLessonsAreDoneTheLowestNeedIsLitAndTiesGoToTheHandWash) {
    struct Case {
        float needs[3];  // tub, toilet, hand wash
        int lit;
    };
    const Case cases[] = {
        {{0.2f, 0.5f, 0.4f}, BathManager::TubButton},
        {{0.5f, 0.3f, 0.4f}, BathManager::ToiletButton},
        {{0.5f, 0.5f, 0.2f}, BathManager::HandWashButton},
        {{0.5f, 0.5f, 0.5f}, BathManager::HandWashButton},
        {{0.3f, 0.3f, 0.5f}, BathManager::HandWashButton},  // tub and toilet tie below it
        {{0.4f, 0.6f, 0.4f}, BathManager::HandWashButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.needs[0] << " " << c.needs[1] << " " << c.needs[2]);
        restart();
        registerScenes(engine->scenes());
        markLessons(Lessons::All);
        openWashroom(c.needs);
        EXPECT_EQ(litButton(), c.lit);
        EXPECT_EQ(pressable(), std::vector<bool>(3, true));
        // The tub sits at the near end of the row, at 0; the other two rooms are shown from the
        // far end, at 1.
        EXPECT_FLOAT_EQ(manager().scrollValue->value(), c.lit == BathManager::TubButton ? 0 : 1);
    }
}

TEST_F(WashroomTest, TheThinkingBubbleComesTenSecondsAfterTheChoiceOnceEveryLessonIsDone) {
    store.setInt(std::string(GC::isAllTutorialRun), 1);
    markLessons(Lessons::All);
    openWashroom();
    EXPECT_TRUE(manager().isInvoking("showBuble"));
    seconds(BathManager::kBubbleDelay - 0.5f);
    EXPECT_TRUE(manager().isInvoking("showBuble"));
    seconds(1.0f);
    EXPECT_FALSE(manager().isInvoking("showBuble"));

    restart();
    registerScenes(engine->scenes());
    openWashroom();  // a new player is led, not offered a bubble
    EXPECT_FALSE(manager().isInvoking("showBuble"));
}

// A press on a room not yet open must start no scene load but give the shake and the sound. The
// lit button carries the same LockedRoomButton component, which has to stay silent when its room
// opens.
TEST_F(WashroomTest, OnlyTheLitButtonLeadsToItsRoomAndALockedOneShakes) {
    openWashroom();  // a new player: the tub is lit, the hand wash beside it is not open yet
    eng::GameObject& handWash = manager().buttons[BathManager::HandWashButton]->gameObject();
    eng::test::tap(*engine, handWash);
    EXPECT_FALSE(hud().isSceneLoadingStart);
    auto* locked = handWash.getComponent<LockedRoomButton>();
    EXPECT_TRUE(locked->shake->isPlaying(LockedRoomButton::kShakeClip));
    EXPECT_TRUE(locked->sound->isPlaying());

    eng::test::tap(*engine, manager().buttons[BathManager::TubButton]->gameObject());
    EXPECT_TRUE(hud().isSceneLoadingStart);
    EXPECT_FALSE(manager()
                     .buttons[BathManager::TubButton]
                     ->getComponent<LockedRoomButton>()
                     ->sound->isPlaying());
}

// The second tap comes in the middle of the fill, so the drain has to take over from the water's
// present level.
TEST_F(WashroomTest, TheBasinTappedTwiceWhileFillingDrainsFromWhereItStood) {
    openWashroom();
    auto& basin = *engine->scenes().activeScene()->find("Basin")->getComponent<Bason>();
    eng::Image& water = *basin.basonFillLayer;
    eng::test::tap(*engine, basin.gameObject());
    EXPECT_TRUE(basin.isOn);
    EXPECT_TRUE(basin.animation_Object->activeSelf());
    EXPECT_TRUE(basin.audioSource->isPlaying());
    seconds(2.0f);
    const float partWay = water.fillAmount;
    // The level must be clearly between empty and full; at either end the next checks could not
    // tell a drain from partway from one that starts elsewhere.
    EXPECT_GT(partWay, 0.2f);
    EXPECT_LT(partWay, 0.9f);

    eng::test::tap(*engine, basin.gameObject());
    EXPECT_FALSE(basin.isOn);
    EXPECT_FALSE(basin.animation_Object->activeSelf());
    EXPECT_FALSE(basin.audioSource->isPlaying());
    seconds(0.2f);
    EXPECT_LT(water.fillAmount, partWay);  // draining from there, not refilling
    // A full drain time on top of the 0.2 seconds already run is enough from any starting level.
    seconds(Bason::kDrainSeconds);
    EXPECT_FLOAT_EQ(water.fillAmount, 0.0f);
}

// The same tap opens and shuts the door, so the two widths must be tried in this order, starting
// from a shut door.
TEST_F(WashroomTest, TheDoorSwingsOpenAndShutWithItsSound) {
    openWashroom();
    auto& door =
        *engine->scenes().activeScene()->find("Door")->getComponent<Click_Open_Washroom_Door>();
    for (float width : {door.openDoorSize, door.closeDoorSize}) {
        eng::test::tap(*engine, door.gameObject());
        EXPECT_TRUE(door.audioSource->isPlaying());
        // The small extra lets the swing finish, so the width is exact and the next tap does not
        // land in the middle of a movement.
        seconds(Click_Open_Washroom_Door::kSwingSeconds + 0.05f);
        EXPECT_FLOAT_EQ(door.transform().localScale().x, width);
    }
}

}  // namespace washroom_test
}  // namespace game::test
