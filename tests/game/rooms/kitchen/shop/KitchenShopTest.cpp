// Buying in the kitchen's shop with real taps: the price against the balance, the stars that fly
// off the entry, the copy that slides into the basket and is served on a plate when the shop
// closes, the stored count and the item event; too few stars open the star dialog; a video entry
// is free; the arrows turn from the foods to the drinks; a new player can buy after the feeder.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/AnalyticsService.h"
#include "game/rooms/kitchen/Juice.h"
#include "game/rooms/kitchen/shop/PickKitchenItem.h"
#include "support/GrownUp.h"
#include "tests/game/rooms/kitchen/KitchenFixture.h"

namespace game::test {
namespace {

// Taps through the shop and checks that balance, stored count, sent events, flying stars and
// selectedItems agree after each purchase or refusal. A purchase takes effect at the tap: the
// stars go, the count rises and a copy joins selectedItems, which is emptied onto the plates when
// the shop closes. The balance is stored before the kitchen opens, the shop must be open before an
// entry is tapped, and a drink needs a page turn first.
class KitchenShopTest : public KitchenFixture {
  protected:
    void SetUp() override {
        KitchenFixture::SetUp();
        // The event service is one instance shared by the whole process, so it is emptied on both
        // sides of a test; otherwise the counts from sentWith() would include events of another
        // test.
        AnalyticsService::get().resetForTests();
    }
    void TearDown() override {
        KitchenFixture::TearDown();
        AnalyticsService::get().resetForTests();
    }
    void setStars(int balance) { store.setInt(std::string(GC::starsValuePreference), balance); }
    void openShop() {
        eng::test::tap(*engine, *kitchen().shopButton);
        frames(1);
        // A failed ASSERT in a helper returns from the helper and not from the test, so the
        // calling test still runs on after it.
        ASSERT_TRUE(kitchen().kitchenShop->activeSelf());
    }
    // The path is relative to the shop's panel, which keeps a general name such as "Close" from
    // matching an object elsewhere in the scene.
    eng::GameObject& onPanel(const char* path) {
        return kitchen()
            .kitchenShop->transform()
            .find(std::string("Shop Panel/") + path)
            ->gameObject();
    }
    // The lookup also reaches an entry on the page that is turned away; the first test reads
    // JUICE_THING_4 that way before turning to it.
    eng::GameObject& entry(const std::string& kind) { return *scene().find("Entry " + kind); }
    PickKitchenItem& pick(const std::string& kind) {
        return *entry(kind).getComponent<PickKitchenItem>();
    }
    void turnTo(const char* arrow) {
        eng::test::tap(*engine, onPanel(arrow));
        frames(1);
    }
    int flyingStars() {
        eng::Transform& layer = onPanel("Flying Stars").transform();
        int n = 0;
        // Each active child adds 1 and each inactive one 0, so a star that was switched off but is
        // still in the layer does not count.
        for (int i = 0; i < layer.childCount(); ++i) n += layer.child(i)->gameObject().activeSelf();
        return n;
    }
    // Counts the events that contain the text anywhere, so callers can leave out what comes before
    // it. A count of 1 also shows that the event was not sent twice.
    size_t sentWith(const std::string& text) {
        const auto& sent = AnalyticsService::get().sentEvents();
        return std::count_if(sent.begin(), sent.end(), [&](const std::string& e) {
            return e.find(text) != std::string::npos;
        });
    }
};

TEST_F(KitchenShopTest, ADrinkAtTenWithTwelveStarsFliesTwoStarsIntoTheBasketAndOntoAPlate) {
    markFirstVisitDone();
    setStars(12);
    openKitchen();
    openShop();
    EXPECT_FALSE(kitchen().shopButton->activeSelf()) << "the button waits behind the open shop";
    ASSERT_TRUE(entry("ITEM1").activeInHierarchy()) << "the foods' page comes first";
    EXPECT_FALSE(entry("JUICE_THING_4").activeInHierarchy());
    turnTo("Page Right");
    ASSERT_TRUE(entry("JUICE_THING_4").activeInHierarchy());
    EXPECT_FALSE(entry("ITEM1").activeInHierarchy());

    PickKitchenItem& drink = pick("JUICE_THING_4");
    ASSERT_EQ(drink.foodItems->priceOfItem, 10);
    EXPECT_EQ(drink.priceText->text, "10");
    eng::test::tap(*engine, entry("JUICE_THING_4"));
    // 12 stars less the price of 10 leave 2, taken at the tap and not when the stars land.
    EXPECT_EQ(economy().GET_SET_STARS_VALUE(), 2);
    EXPECT_EQ(stored(JuiceThings::JUICE_THING_4), 1);
    EXPECT_EQ(sentWith(":DRINK_ITEMS:JUICE_SELECTED_JUICE_THING_4"), 1u);
    EXPECT_EQ(flyingStars(), 1);
    seconds(0.2f);
    EXPECT_EQ(flyingStars(), 2) << "the second star follows 0.2 s later";

    ASSERT_EQ(kitchen().selectedItems.size(), 1u);
    // The cast gives null for anything but a drink. The pointer is used again after the shop
    // closes, to show that the very object from the basket ends up on the plate.
    auto* copy = dynamic_cast<Juice*>(kitchen().selectedItems.back().get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->juiceThings, JuiceThings::JUICE_THING_4);
    ASSERT_EQ(copy->transform().parent()->gameObject().name(), "Basket Slot");
    // The wait of 0.2 s above and this 0.4 s make the 0.6 s after which the copy must lie exactly
    // on its slot.
    seconds(0.4f);  // 0.6 s after the tap
    eng::Vec3 at = copy->transform().position(), slot = copy->transform().parent()->position();
    EXPECT_NEAR(at.x, slot.x, 1e-3f);
    EXPECT_NEAR(at.y, slot.y, 1e-3f);
    seconds(1.5f);
    EXPECT_EQ(flyingStars(), 0) << "the stars are gone at the counter";
    EXPECT_EQ(hud().starsText[0]->text, "2");

    eng::test::tap(*engine, onPanel("Close"));
    frames(1);
    EXPECT_FALSE(kitchen().kitchenShop->activeSelf());
    EXPECT_TRUE(kitchen().shopButton->activeSelf());
    ASSERT_EQ(onPlate(0), 1) << "closing the shop serves what was bought";
    // Addresses are compared, so a second copy made for the plate would fail here.
    EXPECT_EQ(&itemOnPlate(0), &copy->gameObject());
    EXPECT_TRUE(copy->gameObject().activeInHierarchy());
    EXPECT_TRUE(kitchen().selectedItems.empty());
}

TEST_F(KitchenShopTest, TooFewStarsOpenTheStarDialogAndBuyNothing) {
    markFirstVisitDone();
    setStars(9);
    openKitchen();
    openShop();
    // With 9 stars the purchase is one short, the closest a refusal can come to the price.
    eng::test::tap(*engine, entry("ITEM6"));  // the corn, at 10
    EXPECT_TRUE(pick("ITEM6").itemBuySounds->isPlaying()) << "a refusal is heard";
    ASSERT_TRUE(eng::test::answerGrownUpsGate(*engine)) << "the offer waits behind the gate";
    seconds(0.5f);
    EXPECT_TRUE(hud().moreStarsWatchVideo->activeInHierarchy());
    EXPECT_EQ(economy().GET_SET_STARS_VALUE(), 9);
    EXPECT_EQ(stored(EATINGTHINGS::ITEM6), 0);
    EXPECT_TRUE(kitchen().selectedItems.empty());
    EXPECT_EQ(flyingStars(), 0);
    // The item event belongs to a completed purchase, so a refused tap must leave none behind.
    EXPECT_EQ(sentWith("FRUIT_SELECTED_"), 0u);
}

TEST_F(KitchenShopTest, AVideoEntryIsFreeWithItsTagHidden) {
    markFirstVisitDone();
    setStars(0);
    openKitchen();
    openShop();
    PickKitchenItem& peas = pick("ITEM14");
    // The entry must not ask for a video, and with a balance of 0 the tap can succeed only if the
    // price is 0 as well.
    EXPECT_FALSE(peas.isWatchVideoDependent);
    EXPECT_FALSE(entry("ITEM14").transform().find("Video Tag")->gameObject().activeSelf());
    EXPECT_EQ(peas.priceText->text, "0");
    eng::test::tap(*engine, entry("ITEM14"));
    seconds(0.3f);
    EXPECT_EQ(economy().GET_SET_STARS_VALUE(), 0);
    EXPECT_EQ(stored(EATINGTHINGS::ITEM14), 1);
    EXPECT_EQ(sentWith(":EATING_ITEMS:FRUIT_SELECTED_ITEM14"), 1u);
    EXPECT_EQ(flyingStars(), 0);
    EXPECT_FALSE(hud().moreStarsWatchVideo->activeInHierarchy());
    EXPECT_EQ(kitchen().selectedItems.size(), 1u);
}

TEST_F(KitchenShopTest, AfterTheFeederANewPlayerCanReachTheShopAndAffordAFruit) {
    setStars(0);
    openKitchen();  // the first visit
    EXPECT_FALSE(kitchen().shopButton->activeSelf());
    feed(*scene().find("Feeder"));
    // Nine sips at half a second take 4.5 s, so 6 s leave the bottle finished and the face ready
    // to be wiped.
    seconds(6.0f);
    wipe(3);
    seconds(1.0f);
    EXPECT_TRUE(kitchen().selectedItems.empty()) << "nothing is owned yet";
    ASSERT_TRUE(kitchen().shopButton->activeInHierarchy());
    const int earned = economy().GET_SET_STARS_VALUE();
    ASSERT_EQ(earned, economy().numberOfStarsToAdded) << "the first feeding pays";

    // Starting one above what was earned makes the check below fail when the list is empty or when
    // everything in it costs more.
    int cheapest = earned + 1;
    for (const auto& item : kitchen().allItemsOfKitchen)
        cheapest = std::min(cheapest, item->priceOfItem);
    EXPECT_LE(cheapest, earned) << "one activity's stars buy the cheapest food";
    openShop();
    eng::test::tap(*engine, entry("ITEM1"));  // the apple, among the cheapest
    EXPECT_EQ(stored(EATINGTHINGS::ITEM1), 1);
    // The price is read from the entry, so this keeps working if the apple's price changes, as
    // long as the first payment covers it.
    EXPECT_EQ(economy().GET_SET_STARS_VALUE(), earned - pick("ITEM1").foodItems->priceOfItem);
}

}  // namespace
}  // namespace game::test
