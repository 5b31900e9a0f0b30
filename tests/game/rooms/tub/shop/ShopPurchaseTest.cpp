// Buying in the tub room's shop with real taps: the price against the balance, the stars that
// fly off the entry, the copy that lands in the basket, the stored count and the item event; a
// soap comes with its dish, a toy is given whatever the balance, the arrows scroll in steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Scrollbar.h"
#include "game/framework/touch/Toy.h"
#include "game/kit/TubItemsScroll.h"
#include "game/rooms/tub/shop/PickTubSceneItem.h"
#include "support/GrownUp.h"
#include "tests/game/rooms/tub/shop/ShopRoomFixture.h"

namespace game::test {
namespace {

// Buys things in the tub room's shop and checks the balance, the stored counts, the sent events,
// the flying stars and where the bought copy ends up. openShop() builds the room and taps its shop
// button, so balances kept in the store are set before it. Entries are found by their template's
// name and scrolled into the window before a real tap, while some tests call the entry's click
// method directly and need no scrolling. Bombs and soaps go to the basket and the manager's list;
// toys go straight to the water. The last tests cover the scrollbar and its arrows.
class ShopPurchaseTest : public ShopRoomFixture {
  protected:
    void openShop() {
        openRoom();
        eng::test::tap(*engine, *scene().find("Shop Button"));
        ASSERT_TRUE(manager().tubShop->activeSelf());
    }
    // The path is relative to the shop's panel and must exist, since the result is dereferenced at
    // once.
    eng::Transform& onPanel(const char* path) {
        return *scene().find("Tub Shop")->transform().find(std::string("Shop Panel/") + path);
    }
    eng::Scrollbar& bar() {
        return *onPanel("Scroll Track").gameObject().getComponent<eng::Scrollbar>();
    }
    /// The entry of a template, scrolled into the shop's window (the soaps come first, so the
    /// bombs start out of view).
    eng::GameObject& entryOf(const eng::GameObject& templ) {
        // An entry is named after its template with "Entry " in front, so the template "Bomb
        // GLAXY" has the entry "Entry Bomb GLAXY".
        eng::GameObject& entry = *scene().find("Entry " + templ.name());
        const eng::Image& window = *onPanel("Shelves").gameObject().getComponent<eng::Image>();
        // The image's size is in canvas units and positions are in world units, so half the width
        // is converted before the two are compared.
        const float reach = window.size.x / 2 / eng::Camera::kCanvasUnitsPerWorldUnit;
        auto inView = [&] {
            float offset = entry.transform().position().x - window.transform().position().x;
            // Half the reach puts the entry's centre in the middle half of the window, well away
            // from its edges, where a tap could miss.
            return std::fabs(offset) < reach / 2;
        };
        // Moves the bar from the start in steps of 0.05 and stops at the first position that shows
        // the entry. An entry already in view leaves the bar alone. The frame after each step lets
        // the content follow the bar before the position is read again.
        for (float v = 0.0f; v <= 1.0f && !inView(); v += 0.05f) {
            bar().setValue(v);
            frames(1);
        }
        EXPECT_TRUE(inView()) << entry.name() << " is in the window";
        return entry;
    }
    // Scrolls the shop as a side effect, since it goes through entryOf().
    PickTubSceneItem& pickOf(const eng::GameObject& templ) {
        return *entryOf(templ).getComponent<PickTubSceneItem>();
    }
    // Counts active children only, because a star object may stay in the layer switched off after
    // its flight.
    int flyingStars() {
        eng::Transform& layer = scene().find("Flying Stars")->transform();
        int n = 0;
        for (int i = 0; i < layer.childCount(); ++i) n += layer.child(i)->gameObject().activeSelf();
        return n;
    }
    // Looks at the direct parent only. For a soap, pass the dish it lies on, not the soap.
    bool inBasketSlot(const eng::GameObject& unit) {
        const eng::Transform* slot = unit.transform().parent();
        return slot && slot->gameObject().name() == "Basket Slot";
    }
    std::string starsShown() { return hud().starsText[0]->text; }
    eng::Transform& shopPanel() {
        return *scene().find("Tub Shop")->transform().find("Shop Panel");
    }
    // Reaches the same scrollbar as bar(), by way of shopPanel().
    eng::Scrollbar& shopBar() {
        return *shopPanel().find("Scroll Track")->gameObject().getComponent<eng::Scrollbar>();
    }
    TubItemsScroll& arrow(const char* name) {
        return *shopPanel().find(name)->gameObject().getComponent<TubItemsScroll>();
    }
};

// The cases run in one open shop, so counts and events add up. A price of 10 sends 10 / 5 = 2
// stars; a price of 4 sends none but still moves the counter; a price of 0 leaves the counter
// untouched.
TEST_F(ShopPurchaseTest, APriceIsPaidInStarsThatFlyAndTheCopyLandsInTheBasket) {
    struct Case {
        int price, balance;
        int starsFlying;   // a star for every five
        bool counterRuns;  // the counter ticks to the new balance
    };
    const Case cases[] = {{10, 12, 2, true}, {4, 4, 0, true}, {0, 3, 0, false}};
    openShop();
    BombEffect& chocolate = bombTemplate(BOMBEFFECT::CHOCOLATE);
    const std::string event = "Velvetmane_V0.6:Shower:BOMB_SELECTED_CHOCOLATE";
    int bought = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        // The argument is added to the balance, so the difference is passed. After the second case
        // the balance is 0, and 3 - 0 brings it to 3.
        economy().GET_SET_STARS_VALUE(c.balance - economy().GET_SET_STARS_VALUE());
        chocolate.priceOfItem = c.price;
        // A text no counter would write, so it can be seen whether the counter ran at all.
        hud().starsText[0]->text = "shown before";
        size_t itemsBefore = manager().selectedItems.size();

        eng::test::tap(*engine, entryOf(chocolate.gameObject()));
        ++bought;
        EXPECT_EQ(economy().GET_SET_STARS_VALUE(), c.balance - c.price);
        EXPECT_EQ(economy().itemCount(BOMBEFFECT::CHOCOLATE), bought);
        EXPECT_EQ(std::count(sent().begin(), sent().end(), event), bought) << "one event each";
        // Right after the tap at most the first star is out, even where two will fly.
        EXPECT_EQ(flyingStars(), std::min(c.starsFlying, 1));
        seconds(0.2f);
        EXPECT_EQ(flyingStars(), c.starsFlying) << "the second star follows 0.2 s later";

        ASSERT_EQ(manager().selectedItems.size(), itemsBefore + 1);
        auto* copy = dynamic_cast<BombEffect*>(manager().selectedItems.back().get());
        // The copy must be checked before its parent is read, as the cast gives null for any other
        // kind of item.
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->bOMBEFFECT, BOMBEFFECT::CHOCOLATE);
        ASSERT_TRUE(inBasketSlot(copy->gameObject()));
        seconds(0.1f);  // 0.3 s after the tap
        eng::Vec3 at = copy->transform().position(), slot = copy->transform().parent()->position();
        EXPECT_NEAR(at.x, slot.x, 1e-3f);
        EXPECT_NEAR(at.y, slot.y, 1e-3f);
        EXPECT_TRUE(copy->gameObject().activeInHierarchy());

        // By now 1.8 s have passed since the tap, time for the last star to arrive and the counter
        // to finish.
        seconds(1.5f);
        EXPECT_EQ(flyingStars(), 0) << "the stars are gone at the counter";
        EXPECT_EQ(starsShown(),
                  c.counterRuns ? std::to_string(c.balance - c.price) : "shown before");
    }
}

// The balance is one star short of the price, the closest refusal there is. The refusal sound
// comes at once, but the dialog opens only after the grown-ups' gate is answered.
TEST_F(ShopPurchaseTest, TooFewStarsOpenTheStarDialogAndChangeNothing) {
    setStars(9);
    openShop();
    BombEffect& chocolate = bombTemplate(BOMBEFFECT::CHOCOLATE);
    chocolate.priceOfItem = 10;
    size_t itemsBefore = manager().selectedItems.size();
    // This brings the entry into view, so the later entryOf() finds it there and does not scroll
    // again.
    PickTubSceneItem& entry = pickOf(chocolate.gameObject());
    EXPECT_NE(entry.noStarsSound.name().find("tub_no_stars"), std::string::npos);
    eng::test::tap(*engine, entryOf(chocolate.gameObject()));
    EXPECT_TRUE(entry.itemBuySounds->isPlaying()) << "a refusal is heard";
    ASSERT_TRUE(eng::test::answerGrownUpsGate(*engine)) << "the offer waits behind the gate";
    seconds(0.5f);
    EXPECT_TRUE(hud().moreStarsWatchVideo->activeInHierarchy());
    EXPECT_EQ(economy().GET_SET_STARS_VALUE(), 9);
    EXPECT_EQ(economy().itemCount(BOMBEFFECT::CHOCOLATE), 0);
    EXPECT_EQ(manager().selectedItems.size(), itemsBefore);
    EXPECT_EQ(flyingStars(), 0);
    EXPECT_TRUE(sent().empty() ||
                std::none_of(sent().begin(), sent().end(), [](const std::string& e) {
                    // Matching this part of the name catches a purchase event for any bomb kind.
                    return e.find("BOMB_SELECTED") != std::string::npos;
                }));
}

TEST_F(ShopPurchaseTest, ASoapComesWithItsDishAndTheShelfGetsItWhenTheShopCloses) {
    setStars(20);
    openShop();
    TubSceneThings& soapTemplate = *manager().allTubItems.at(2);  // soap three, 15 stars
    eng::test::tap(*engine, entryOf(soapTemplate.gameObject()));
    // 20 - 15 = 5.
    EXPECT_EQ(economy().GET_SET_STARS_VALUE(), 5);
    EXPECT_EQ(economy().itemCount(SoapNumber::THREE), 1);
    EXPECT_NE(std::find(sent().begin(), sent().end(), "Velvetmane_V0.6:Shower:SOAP_SELECTED_THREE"),
              sent().end());
    auto* soap = dynamic_cast<Soap*>(manager().selectedItems.back().get());
    ASSERT_TRUE(soap) << "the list holds the soap, not its dish";
    // The dish is the soap's parent and is the object that moves: into the basket slot on buying
    // and under the shelf on closing, carrying the soap as its child.
    eng::GameObject& dish = soap->transform().parent()->gameObject();
    EXPECT_EQ(dish.name(), "Soap Dish 3(Clone)");
    EXPECT_TRUE(inBasketSlot(dish));
    EXPECT_TRUE(soap->getComponent<eng::BoxCollider2D>()->enabled());

    eng::test::tap(*engine,
                   scene().find("Tub Shop")->transform().find("Shop Panel/Close")->gameObject());
    EXPECT_FALSE(manager().tubShop->activeSelf());
    EXPECT_EQ(dish.transform().parent(), &manager().scrollParent->transform());
}

TEST_F(ShopPurchaseTest, AToyIsGivenWhateverTheBalanceAndFloatsInTheTub) {
    setStars(0);
    openShop();
    PickTubSceneItem& duck = *scene().find("Entry toy_duck")->getComponent<PickTubSceneItem>();
    size_t itemsBefore = manager().selectedItems.size();
    // Called on the entry directly, so it need not be scrolled into view.
    duck.clickOnToyItem();
    frames(1);
    EXPECT_FALSE(hud().moreStarsWatchVideo->activeInHierarchy());
    seconds(0.35f);
    EXPECT_EQ(economy().GET_SET_STARS_VALUE(), 0);
    EXPECT_EQ(manager().selectedItems.size(), itemsBefore) << "a toy is no shelf item";
    eng::Transform& water = manager().touchManager->parents[0]->transform();
    ASSERT_EQ(water.childCount(), 1);
    eng::GameObject& toy = water.child(0)->gameObject();
    ASSERT_TRUE(toy.getComponent<Toy>());
    EXPECT_TRUE(toy.getComponent<eng::Image>()->raycastTarget);
    Toy& given = *toy.getComponent<Toy>();
    EXPECT_NE(given.landSound.name().find("splash"), std::string::npos);
    EXPECT_TRUE(given.audioSource->isPlaying()) << "it lands on the water with a splash";
    bool onAPlace = false;
    for (auto& place : manager().positionOfToys) {
        eng::Vec3 p = place->transform().position(), t = toy.transform().position();
        // The toy keeps its x but bobs up and down, so y is allowed 0.2 of play. Any of the places
        // will do, as the test does not rely on which one is chosen.
        onAPlace = onAPlace || (std::fabs(p.x - t.x) < 1e-3f && std::fabs(p.y - t.y) < 0.2f);
    }
    EXPECT_TRUE(onAPlace) << "it bobs around one of the tub's toy places";
}

TEST_F(ShopPurchaseTest, AGivenToySoundsOnceTheShopIsClosedAndSwimsBackWhenLetGoInTheAir) {
    openShop();
    scene().find("Entry toy_duck")->getComponent<PickTubSceneItem>()->clickOnToyItem();
    seconds(0.5f);
    eng::test::tap(*engine,
                   scene().find("Tub Shop")->transform().find("Shop Panel/Close")->gameObject());
    ASSERT_FALSE(manager().tubShop->activeSelf());
    eng::Transform& water = manager().touchManager->parents[0]->transform();
    ASSERT_EQ(water.childCount(), 1);
    Toy& duck = *water.child(0)->gameObject().getComponent<Toy>();
    seconds(1.0f);
    // The point the toy bobs around, in the water's local space, which is why local positions are
    // compared with it below.
    const eng::Vec3 place = duck.posOffset;

    for (eng::Vec2 by : {eng::Vec2{0.0f, -250.0f}, eng::Vec2{150.0f, -40.0f}}) {
        SCOPED_TRACE(by.y);
        // Read anew for each drag, because the bobbing moves the toy between them.
        const eng::Vec2 from = eng::test::screenPointOf(duck.gameObject());
        eng::test::press(*engine, from);
        EXPECT_TRUE(duck.audioSource->isPlaying()) << "its pick-up sound, with the shop closed";
        eng::test::moveTo(*engine, from + by);
        eng::test::release(*engine, from + by);
        seconds(0.5f);
        EXPECT_TRUE(duck.isOnWater) << "it floats again";
        EXPECT_EQ(duck.transform().parent(), &water);
        EXPECT_NEAR(duck.transform().localPosition().x, place.x, 1e-3f);
        // The height depends on the moment within the bob, so it may differ from the place by up
        // to the amplitude; x has to match.
        EXPECT_NEAR(duck.transform().localPosition().y, place.y, duck.amplitude + 1e-3f);
    }
}

TEST_F(ShopPurchaseTest, HoldingAnArrowScrollsInStepsUntilTheEnd) {
    openShop();
    eng::Scrollbar& bar = *scene()
                               .find("Tub Shop")
                               ->transform()
                               .find("Shop Panel/Scroll Track")
                               ->gameObject()
                               .getComponent<eng::Scrollbar>();
    eng::GameObject& left =
        scene().find("Tub Shop")->transform().find("Shop Panel/Scroll Left")->gameObject();
    // Steps of 0.07 are expected, one at the press and one each 0.1 s: 0.2, 0.13, 0.06, and then 0
    // instead of -0.01.
    bar.setValue(0.2f);
    eng::Vec2 at = eng::test::screenPointOf(left);
    eng::test::press(*engine, at);
    EXPECT_NEAR(bar.value(), 0.13f, 1e-4f);
    seconds(0.1f);
    EXPECT_NEAR(bar.value(), 0.06f, 1e-4f);
    seconds(0.1f);
    EXPECT_EQ(bar.value(), 0.0f) << "the step past the end stops at the end";
    // The arrow is still held here, so further steps must leave the bar at 0.
    seconds(0.5f);
    EXPECT_EQ(bar.value(), 0.0f);
    eng::test::release(*engine, at);

    eng::GameObject& right =
        scene().find("Tub Shop")->transform().find("Shop Panel/Scroll Right")->gameObject();
    eng::Vec2 r = eng::test::screenPointOf(right);
    eng::test::press(*engine, r);
    EXPECT_NEAR(bar.value(), 0.07f, 1e-4f);
    eng::test::release(*engine, r);
    // Time enough for about five more steps if the hold were still counted.
    seconds(0.5f);
    EXPECT_NEAR(bar.value(), 0.07f, 1e-4f) << "lifting the finger stops the scrolling";
}

TEST_F(ShopPurchaseTest, AnArrowTicksAtEveryStepAndGoesGreyAndStillAtItsEnd) {
    openShop();
    EXPECT_FALSE(hud().hand->activeInHierarchy()) << "no hand points through the shop";
    eng::Scrollbar& bar = shopBar();
    TubItemsScroll& left = arrow("Scroll Left");
    TubItemsScroll& right = arrow("Scroll Right");
    // An arrow counts as grey when its image is partly see-through, with alpha below 0.9.
    auto grey = [](TubItemsScroll& a) { return a.getComponent<eng::Image>()->color.a < 0.9f; };
    EXPECT_NE(right.stepSound.name().find("tub_scroll_tick"), std::string::npos);
    ASSERT_EQ(bar.value(), 0.0f);
    // Gives the arrows a frame to take their look from the bar's position. At 0 the left one is at
    // its end.
    frames(1);
    EXPECT_TRUE(grey(left));
    EXPECT_FALSE(grey(right));

    struct Hold {
        TubItemsScroll& arrow;
        float endsAt;
    };
    // The order matters: the right arrow takes the bar from 0 to 1, which gives the left one the
    // whole way back to go.
    for (Hold h : {Hold{right, 1.0f}, Hold{left, 0.0f}}) {
        TubItemsScroll& other = &h.arrow == &left ? right : left;
        eng::Vec2 at = eng::test::screenPointOf(h.arrow.gameObject());
        eng::test::press(*engine, at);
        frames(1);
        EXPECT_TRUE(h.arrow.audioSource && h.arrow.audioSource->isPlaying()) << "a tick per step";
        // 1 / 0.07 is a little over 14, hence fifteen steps; at 0.1 s each they take about 1.5 s.
        seconds(2.0f);  // more than the fifteen steps the bar needs
        EXPECT_EQ(bar.value(), h.endsAt);
        EXPECT_TRUE(grey(h.arrow));
        EXPECT_FALSE(grey(other));
        eng::test::release(*engine, at);
        // Lets the last tick fade out, or the silence checked next could be broken by a sound from
        // the earlier hold.
        seconds(0.5f);

        // At its end the arrow neither moves the bar nor ticks.
        eng::test::press(*engine, at);
        frames(1);
        EXPECT_EQ(bar.value(), h.endsAt);
        EXPECT_FALSE(h.arrow.audioSource->isPlaying());
        eng::test::release(*engine, at);
    }
}

}  // namespace
}  // namespace game::test
