// Foods and drinks on the plates, their eating, the meter steps and the counts.
#include "game/rooms/kitchen/Mixture.h"
#include "tests/game/rooms/kitchen/KitchenFixture.h"

namespace game::test {
namespace {

// Feeds the unicorn by dragging items from the plates and checks the plates, their labels, the
// stored counts and the meter. Stock is written before openKitchen(), which lays the plates out
// from it. A feed() changes the plates and labels at once, while the stored count follows when the
// eating ends about three seconds later, so tests wait 3.5 s or more before reading final results.
class FeedingTest : public KitchenFixture {
  protected:
    void SetUp() override {
        KitchenFixture::SetUp();
        // Done before any test opens the kitchen, so the room starts as on a later visit.
        markFirstVisitDone();
    }
};

TEST_F(FeedingTest, TheMeterClosesAThirdTwiceThenFillsThenStops) {
    openKitchen();
    setMeter(0.4f);
    // Each of the first two steps adds a third of what is missing: 0.4 + 0.6 / 3 = 0.6, then 0.6 +
    // 0.4 / 3 = 0.73333. The third goes straight to 1, and a fourth leaves it there.
    const float expected[] = {0.6f, 0.73333f, 1.0f, 1.0f};
    for (float v : expected) {
        touchHub().sendNextItemsIfAvailable();
        EXPECT_NEAR(meter(), v, 1e-4f) << "counter " << touchHub().foodCounter;
    }
}

TEST_F(FeedingTest, EachKindTakesAPlateAndLaterKindsWaitForAFreeOne) {
    stock(EATINGTHINGS::ITEM1, 3);
    stock(EATINGTHINGS::ITEM2, 1);
    stock(EATINGTHINGS::ITEM3, 1);
    // A fourth kind for three plates: both its copies have to wait until one of the foods is used
    // up.
    stock(JuiceThings::JUICE_THING_2, 2);
    openKitchen();
    EXPECT_EQ(onPlate(0), 3);
    EXPECT_EQ(label(0), "3x");
    EXPECT_EQ(onPlate(1), 1);
    EXPECT_EQ(label(1), "");  // a single item has no count
    EXPECT_EQ(onPlate(2), 1);
    ASSERT_EQ(kitchen().selectedItems.size(), 2u);  // the drinks wait, hidden
    for (auto& drink : kitchen().selectedItems) EXPECT_FALSE(drink->gameObject().activeSelf());

    feed(itemOnPlate(1));  // the only banana frees its plate for the drinks
    EXPECT_EQ(onPlate(1), 2);
    EXPECT_EQ(label(1), "2x");
    EXPECT_TRUE(kitchen().selectedItems.empty());
}

TEST_F(FeedingTest, TheLabelCountsWhatIsLeftWhileAnItemIsHeldAndAfterItIsEaten) {
    stock(EATINGTHINGS::ITEM1, 2);
    openKitchen();
    EXPECT_EQ(label(0), "2x");
    // Holding one of two items already lowers the label to 1x. It must stay there when the stored
    // count drops from 2 to 1, or the same item would be counted twice.
    press(itemOnPlate(0, 1));
    EXPECT_EQ(label(0), "1x");
    moveTo(holding(kAway));
    moveTo(holding(kMouth));
    frames(2);
    release();
    EXPECT_EQ(label(0), "1x");
    seconds(3.5f);
    EXPECT_EQ(label(0), "1x");
    EXPECT_EQ(stored(EATINGTHINGS::ITEM1), 1);
}

TEST_F(FeedingTest, TheCountDropsOnlyWhenTheEatingEndsThreeSecondsLater) {
    stock(EATINGTHINGS::ITEM7, 3);
    openKitchen();
    EXPECT_EQ(onPlate(0), 3);
    feed(itemOnPlate(0));
    EXPECT_TRUE(unicorn().isEating);
    EXPECT_TRUE(unicorn().isDirtOn);
    // The two waits end at 2.8 s and 3.2 s, on either side of the three seconds.
    seconds(2.8f);
    EXPECT_EQ(stored(EATINGTHINGS::ITEM7), 3);
    seconds(0.4f);
    EXPECT_EQ(stored(EATINGTHINGS::ITEM7), 2);
    EXPECT_FALSE(unicorn().isEating);
}

TEST_F(FeedingTest, AHugeStockMakesOnlyAFewItemsAndTheLabelCountsTheRest) {
    stock(EATINGTHINGS::ITEM1, 500);
    openKitchen();
    // The number of objects is capped by liveCopiesPerKind, so it says nothing about the stock;
    // the label has to come from the stored count, less what was taken.
    EXPECT_EQ(onPlate(0), kitchen().liveCopiesPerKind);
    EXPECT_EQ(label(0), "500x");
    feed(itemOnPlate(0));
    EXPECT_EQ(onPlate(0), kitchen().liveCopiesPerKind);  // a waiting copy takes its place
    EXPECT_EQ(label(0), "499x");
    seconds(3.5f);
    EXPECT_EQ(stored(EATINGTHINGS::ITEM1), 499);
    EXPECT_EQ(label(0), "499x");
}

// What each kind does to the unicorn: the clip it eats with, the chewing, what comes after.
struct KindCase {
    const char* name;
    bool isDrink;
    // A value of JuiceThings when isDrink is set, else of EATINGTHINGS; the number alone does not
    // tell which.
    int kind;
    int eatingState;  // -1: one of the unicorn's eating clips
    // Checked for drinks only, since a food's own clip may change the mouth.
    bool chews;
    // With -1 the test asks only that the state is not playFeelCoolAnim, the one milk ends in.
    int afterState;  // -1: unchanged
};

TEST_F(FeedingTest, EachKindEatsWithItsOwnClip) {
    const KindCase cases[] = {
        {"broccoli", false, static_cast<int>(EATINGTHINGS::ITEM3), GC::playEatBrocolyAnim, false,
         -1},
        {"peas", false, static_cast<int>(EATINGTHINGS::ITEM14), GC::playEatBrocolyAnim, false, -1},
        {"apple", false, static_cast<int>(EATINGTHINGS::ITEM1), -1, false, -1},
        {"milk", true, static_cast<int>(JuiceThings::JUICE_THING_2), GC::playJuiceDrinkAnim, false,
         GC::playFeelCoolAnim},
        {"water", true, static_cast<int>(JuiceThings::JUICE_THING_1), GC::playJuiceDrinkAnim2,
         false, -1},
        {"bubble tea", true, static_cast<int>(JuiceThings::JUICE_THING_15), GC::playJuiceDrinkAnim,
         true, -1},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each kind gets a fresh start, so the first visit has to be marked again and the item
        // under test lands on plate 0.
        restart();
        markFirstVisitDone();
        if (c.isDrink)
            stock(static_cast<JuiceThings>(c.kind), 1);
        else
            stock(static_cast<EATINGTHINGS>(c.kind), 1);
        openKitchen();
        feed(itemOnPlate(0));
        frames(1);
        if (c.eatingState >= 0) {
            EXPECT_EQ(state(), c.eatingState);
        } else {
            const std::vector<int>& clips = unicorn().eatingAnimation;
            EXPECT_NE(std::find(clips.begin(), clips.end(), state()), clips.end());
        }
        // A drink's clip keeps one mouth: only the chewing changes it, every half second.
        const eng::Sprite before = unicorn().mouth->sprite;
        seconds(0.5f);
        if (c.isDrink) {
            EXPECT_EQ(unicorn().mouth->sprite != before, c.chews);
        }
        // Brings the total past 3.5 s, when the eating is over and the state that follows it can
        // be read.
        seconds(3.0f);
        if (c.afterState >= 0) {
            EXPECT_EQ(state(), c.afterState);
        } else {
            EXPECT_NE(state(), GC::playFeelCoolAnim);
        }
    }
}

TEST_F(FeedingTest, ABowlFromMinusFiveTakesTwoSpoonfuls) {
    openKitchen();
    auto* spoon = scene().find("Spoon")->getComponent<Mixture>();
    spoon->mixtureAmount = -5.0f;
    feed(spoon->gameObject());
    seconds(4.0f);
    // One spoonful takes 10 off the amount, from -5 to -15. The bowl is not finished yet, so the
    // spoon can be dragged again and the food counter stays at 0.
    EXPECT_FLOAT_EQ(spoon->mixtureAmount, -15.0f);
    EXPECT_TRUE(spoon->isDragable);
    EXPECT_EQ(touchHub().foodCounter, 0);
    feed(spoon->gameObject());
    seconds(4.0f);
    EXPECT_EQ(scene().find("Bowl"), nullptr);
    EXPECT_EQ(touchHub().foodCounter, 1);  // the finished bowl made one meter step
}

TEST_F(FeedingTest, ThreeWipesCleanTheFaceAndOnlyTheFirstRaisesTheMeter) {
    stock(EATINGTHINGS::ITEM1, 1);
    openKitchen();
    feed(itemOnPlate(0));
    seconds(3.5f);
    // Read after the eating has ended, so the feeding's own meter step is not mistaken for the
    // wipe's 0.2.
    const float fed = meter();
    const int stars = economy().GET_SET_STARS_VALUE();
    wipe(1);
    EXPECT_NEAR(meter(), fed + 0.2f, 1e-4f);
    EXPECT_TRUE(unicorn().isDirtOn);
    // Two more wipes make three in all: the dirt goes with the last, and neither adds to the
    // meter.
    wipe(2);
    EXPECT_NEAR(meter(), fed + 0.2f, 1e-4f);
    EXPECT_FALSE(unicorn().isDirtOn);
    EXPECT_EQ(economy().GET_SET_STARS_VALUE(), stars);  // the meter is not full
    // The empty basket: the bubble asks for food, 2 s shown and 2 s hidden.
    EXPECT_TRUE(kitchen().bubleForAskingFood->activeSelf());
    // The checks fall 2.1 s and 4.1 s after the bubble was seen, each just past a change.
    seconds(2.1f);
    EXPECT_FALSE(kitchen().bubleForAskingFood->activeSelf());
    seconds(2.0f);
    EXPECT_TRUE(kitchen().bubleForAskingFood->activeSelf());
}

}  // namespace
}  // namespace game::test
