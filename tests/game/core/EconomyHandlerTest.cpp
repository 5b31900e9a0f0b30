/*
 * Checks how saved meters and item counts are read, raised and lowered through EconomyHandler, and
 * that one handler lives on across scenes. The fixture makes an in-memory store the current one,
 * so a test can act through the handler and then look at the raw key, or plant a raw value and
 * read it back through the handler. Two tables pair each property with its stored key and drive
 * the same steps over all of them. Later tests cover the limits of the arithmetic, the item
 * enumerations and the handler's lifetime.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/prefs/MemoryStore.h"
#include "game/core/EconomyHandler.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using eng::GameObject;
using eng::Ref;

// Gives each test a fresh engine and an empty store. The store has to be current before a handler
// is used, because the tests check the handler's work by looking into this same store.
class EconomyHandlerTest : public eng::test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::PreferenceStore::setCurrent(&store);
    }
    void TearDown() override {
        // The engine goes first, so a component that saves something while it is destroyed still
        // finds a current store. The pointer is cleared afterwards because the store is a member
        // and dies with the fixture.
        EngineFixture::TearDown();
        eng::PreferenceStore::setCurrent(nullptr);
    }
    // Relies on the handler setting its static instance as soon as it is added, with no frame run
    // in between. The reference is good only until the handler's object is destroyed.
    EconomyHandler& openStore() {
        openEmptyScene();
        GameObject::create("Economy")->addComponent<EconomyHandler>();
        return *EconomyHandler::instance;
    }
    /// A scene whose only content is a store, as every room that can open the game carries one.
    void registerRoomWithStore(const std::string& name) {
        // The builder runs on each load of the scene, so every visit to the room creates one more
        // handler.
        engine->scenes().registerScene(name, [](eng::Scene&) {
            GameObject::create("Economy")->addComponent<EconomyHandler>();
        });
    }
    // Searches only the persistent scene, so handlers that belong to the active room are not
    // counted.
    std::vector<EconomyHandler*> keptStores() {
        return engine->scenes().persistentScene().root().getComponentsInChildren<EconomyHandler>(
            true);
    }

    // Held by value and outliving the engine, which TearDown takes down first. Tests also write to
    // it directly to set up values that the handler itself would refuse or limit.
    eng::MemoryStore store;
};

// One property of each kind, with the key it must use written out as the stored text.
struct MeterRow {
    // Used as the trace label, so a failure inside a loop over the rows names its property.
    const char* property;
    // Typed out rather than taken from the game's constants, so a changed constant makes the test
    // fail instead of silently moving the player's saved value to another key.
    const char* key;
    std::function<float(EconomyHandler&)> read;
    std::function<void(EconomyHandler&, float)> add;
    std::function<void(EconomyHandler&, float)> subtract;
};
struct CountRow {
    const char* property;
    const char* key;
    std::function<int(EconomyHandler&)> read;
    std::function<void(EconomyHandler&, int)> add;
    std::function<void(EconomyHandler&, int)> subtract;
};

// The property name serves two overloads: called without an argument it reads, called with an
// amount it adds. METER(GET_SET_TUB_VALUE, ...) therefore calls e.GET_SET_TUB_VALUE() to read and
// e.GET_SET_TUB_VALUE(v) to add. Subtracting has a name of its own, which does not always follow
// from the property's, so it is passed separately.
#define METER(property, subtract, key)                                                             \
    MeterRow {                                                                                     \
#property, key,                                                                            \
            [](EconomyHandler &                                                                    \
               e) { return e.property(); },                                                        \
                                         [](EconomyHandler & e,                                    \
                                            float v) { e.property(v); },                           \
                                                                      [](EconomyHandler & e,       \
                                                                         float                     \
                                                                             v) { e.subtract(v); } \
    }
// Same shape as METER with int amounts, so that whole numbers are never passed through float.
#define COUNT(property, subtract, key)                                                           \
    CountRow {                                                                                   \
#property, key,                                                                          \
            [](EconomyHandler &                                                                  \
               e) { return e.property(); },                                                      \
                                         [](EconomyHandler & e,                                  \
                                            int v) { e.property(v); },                           \
                                                                    [](EconomyHandler & e,       \
                                                                       int v) { e.subtract(v); } \
    }

// Built on the first call and kept until the program ends, so the returned reference stays valid
// for every caller.
const std::vector<MeterRow>& meterRows() {
    static const std::vector<MeterRow> rows = {
        METER(GET_SET_TUB_VALUE, SUBTRACT_FROM_TUB_VALUE, "tubValuePreference"),
        METER(GET_SET_TOILET_VALUE, SUBTRACT_FROM_TOILET_VALUE, "toiletValuePreference"),
        METER(GET_SET_HAND_WASH_VALUE, SUBTRACT_FROM_HAND_WASH_VALUE, "handWashValuePreference"),
        METER(GET_SET_KITCHEN_VALUE, SUBTRACT_FROM_KITCHEN_VALUE, "kitchenValuePreference"),
        METER(GET_SET_SLEEPING_VALUE, SUBTRACT_FROM_SLEEP_VALUE, "sleepingValuePreference"),
        METER(GET_SET_MEDICAL_VALUE, SUBTRACT_FROM_MEDICAL_VALUE, "medicalValuePreference"),
        METER(GET_SET_PLAY_AREA_VALUE, SUBTRACT_FROM_PLAY_AREA_VALUE, "playAreaValuePreference"),
    };
    return rows;
}

// Keys are compared letter for letter, including spellings such as "iceEffectPreference_",
// "slimCandyffectPreference" and "glaxyEffectPreference". Tidying one in the game would leave the
// count saved under the old text unread. A new count needs a row here, or neither its arithmetic
// nor its key is covered by the loops below.
const std::vector<CountRow>& countRows() {
    static const std::vector<CountRow> rows = {
        COUNT(GET_SET_STARS_VALUE, SUBTRACT_FROM_STARS, "starsValuePreference"),
        COUNT(GET_SET_SOAP_1_VALUE, SUBTRACT_FROM_SOAP_1, "SoapOnePreference"),
        COUNT(GET_SET_SOAP_2_VALUE, SUBTRACT_FROM_SOAP_2, "SoapTwoPreference"),
        COUNT(GET_SET_SOAP_3_VALUE, SUBTRACT_FROM_SOAP_3, "SoapThreePreference"),
        COUNT(GET_SET_SOAP_4_VALUE, SUBTRACT_FROM_SOAP_4, "SoapFourPreference"),
        COUNT(GET_SET_SOAP_5_VALUE, SUBTRACT_FROM_SOAP_5, "SoapFivePreference"),
        COUNT(GET_SET_SOAP_6_VALUE, SUBTRACT_FROM_SOAP_6, "SoapSixPreference"),
        COUNT(GET_SET_SOAP_7_VALUE, SUBTRACT_FROM_SOAP_7, "SoapSevenPreference"),
        COUNT(GET_SET_SOAP_8_VALUE, SUBTRACT_FROM_SOAP_8, "SoapEightPreference"),
        COUNT(GET_SET_EATING_THING_1_VALUE, SUBTRACT_FROM_EATING_THING_1, "EatingThing1Preference"),
        COUNT(GET_SET_EATING_THING_2_VALUE, SUBTRACT_FROM_EATING_THING_2, "EatingThing2Preference"),
        COUNT(GET_SET_EATING_THING_3_VALUE, SUBTRACT_FROM_EATING_THING_3, "EatingThing3Preference"),
        COUNT(GET_SET_EATING_THING_4_VALUE, SUBTRACT_FROM_EATING_THING_4, "EatingThing4Preference"),
        COUNT(GET_SET_EATING_THING_5_VALUE, SUBTRACT_FROM_EATING_THING_5, "EatingThing5Preference"),
        COUNT(GET_SET_EATING_THING_6_VALUE, SUBTRACT_FROM_EATING_THING_6, "EatingThing6Preference"),
        COUNT(GET_SET_EATING_THING_7_VALUE, SUBTRACT_FROM_EATING_THING_7, "EatingThing7Preference"),
        COUNT(GET_SET_EATING_THING_8_VALUE, SUBTRACT_FROM_EATING_THING_8, "EatingThing8Preference"),
        COUNT(GET_SET_EATING_THING_9_VALUE, SUBTRACT_FROM_EATING_THING_9, "EatingThing9Preference"),
        COUNT(GET_SET_EATING_THING_10_VALUE, SUBTRACT_FROM_EATING_THING_10,
              "EatingThing10Preference"),
        COUNT(GET_SET_EATING_THING_11_VALUE, SUBTRACT_FROM_EATING_THING_11,
              "EatingThing11Preference"),
        COUNT(GET_SET_EATING_THING_12_VALUE, SUBTRACT_FROM_EATING_THING_12,
              "EatingThing12Preference"),
        COUNT(GET_SET_EATING_THING_13_VALUE, SUBTRACT_FROM_EATING_THING_13,
              "EatingThing13Preference"),
        COUNT(GET_SET_EATING_THING_14_VALUE, SUBTRACT_FROM_EATING_THING_14,
              "EatingThing14Preference"),
        COUNT(GET_SET_EATING_THING_15_VALUE, SUBTRACT_FROM_EATING_THING_15,
              "EatingThing15Preference"),
        COUNT(GET_SET_JUICE_THING_1_VALUE, SUBTRACT_FROM_JUICE_1, "JuiceThing1Preference"),
        COUNT(GET_SET_JUICE_THING_2_VALUE, SUBTRACT_FROM_JUICE_2, "JuiceThing2Preference"),
        COUNT(GET_SET_JUICE_THING_3_VALUE, SUBTRACT_FROM_JUICE_3, "JuiceThing3Preference"),
        COUNT(GET_SET_JUICE_THING_4_VALUE, SUBTRACT_FROM_JUICE_4, "JuiceThing4Preference"),
        COUNT(GET_SET_JUICE_THING_5_VALUE, SUBTRACT_FROM_JUICE_5, "JuiceThing5Preference"),
        COUNT(GET_SET_JUICE_THING_6_VALUE, SUBTRACT_FROM_JUICE_6, "JuiceThing6Preference"),
        COUNT(GET_SET_JUICE_THING_7_VALUE, SUBTRACT_FROM_JUICE_7, "JuiceThing7Preference"),
        COUNT(GET_SET_JUICE_THING_8_VALUE, SUBTRACT_FROM_JUICE_8, "JuiceThing8Preference"),
        COUNT(GET_SET_JUICE_THING_9_VALUE, SUBTRACT_FROM_JUICE_9, "JuiceThing9Preference"),
        COUNT(GET_SET_JUICE_THING_10_VALUE, SUBTRACT_FROM_JUICE_10, "JuiceThing10Preference"),
        COUNT(GET_SET_JUICE_THING_11_VALUE, SUBTRACT_FROM_JUICE_11, "JuiceThing11Preference"),
        COUNT(GET_SET_JUICE_THING_12_VALUE, SUBTRACT_FROM_JUICE_12, "JuiceThing12Preference"),
        COUNT(GET_SET_JUICE_THING_13_VALUE, SUBTRACT_FROM_JUICE_13, "JuiceThing13Preference"),
        COUNT(GET_SET_JUICE_THING_14_VALUE, SUBTRACT_FROM_JUICE_14, "JuiceThing14Preference"),
        COUNT(GET_SET_JUICE_THING_15_VALUE, SUBTRACT_FROM_JUICE_15, "JuiceThing15Preference"),
        COUNT(GET_SET_CHOCOLATE_EFFECT, SUBTRACT_FROM_CHOCOLATE_EFFECT,
              "chocolateEffectPreference"),
        COUNT(GET_SET_ICECREAM_EFFECT, SUBTRACT_FROM_ICECREAM_EFFECT, "iceCreamEffectPreference"),
        COUNT(GET_SET_ICE_EFFECT, SUBTRACT_FROM_ICE_EFFECT, "iceEffectPreference_"),
        COUNT(GET_SET_DRAGON_TEETH_EFFECT, SUBTRACT_FROM_DRAGON_TEETH_EFFECT,
              "dragonTeethEffectPreference"),
        COUNT(GET_SET_CANDIES_EFFECT, SUBTRACT_FROM_CANDIES_EFFECT, "candiesEffectPreference"),
        COUNT(GET_SET_CHOCOLATE_ICECREAM_EFFECT, SUBTRACT_FROM_CHOCOLATE_ICECREAM_EFFECT,
              "chocolateIceCreamEffectPreference"),
        COUNT(GET_SET_ORANGES_EFFECT, SUBTRACT_FROM_ORANGES_EFFECT, "orangesEffectPreference"),
        COUNT(GET_SET_CANDYCRUSH_EFFECT, SUBTRACT_FROM_CANDYCRUSH_EFFECT,
              "candyCrushEffectPreference"),
        COUNT(GET_SET_CANDY_COTTON_EFFECT, SUBTRACT_FROM_CANDY_COTTON_EFFECT,
              "cottonCandyEffectPreference"),
        COUNT(GET_SET_SLIM_CANDY_EFFECT, SUBTRACT_FROM_SLIM_CANDY_EFFECT,
              "slimCandyffectPreference"),
        COUNT(GET_SET_SPIRAL_EFFECT, SUBTRACT_FROM_SPIRAL_EFFECT, "spiralEffectPreference"),
        COUNT(GET_SET_MONSTER_EFFECT, SUBTRACT_FROM_MONSTER_EFFECT, "monsterEffectPreference"),
        COUNT(GET_SET_CHOCOLATE_CANDY_EFFECT, SUBTRACT_FROM_CHOCOLATE_CANDY_EFFECT,
              "chocolateCandyEffectPreference"),
        COUNT(GET_SET_SLIM_EFFECT, SUBTRACT_FROM_SLIM_EFFECT, "slimeEffectPreference"),
        COUNT(GET_SET_GALAXY_EFFECT, SUBTRACT_FROM_GLAXY_EFFECT, "glaxyEffectPreference"),
        COUNT(GET_SET_ROSES_EFFECT, SUBTRACT_FROM_ROSES_EFFECT, "rosesEffectPreference"),
        COUNT(GET_SET_LEAFS_EFFECT, SUBTRACT_FROM_LEAFES_EFFECT, "leafsEffectPreference"),
    };
    return rows;
}

// Every key of both tables, so that a meter written under a count's key, or the other way round,
// is noticed too.
std::vector<std::string> allKeys() {
    std::vector<std::string> keys;
    for (const auto& r : meterRows()) keys.push_back(r.key);
    for (const auto& r : countRows()) keys.push_back(r.key);
    return keys;
}

// Finds properties that share or mix up a key: after work on one property, no other key from the
// tables may exist. It needs a store that was emptied beforehand, or keys left by an earlier row
// would be blamed on this one.
void expectOnlyKeyWritten(const eng::MemoryStore& store, const std::string& own) {
    for (const auto& key : allKeys()) {
        if (key == own) continue;
        EXPECT_FALSE(store.hasKey(key)) << own << " also wrote " << key;
    }
}

TEST_F(EconomyHandlerTest, EveryMeterReadsAddsAndSubtractsUnderItsOwnKey) {
    EconomyHandler& economy = openStore();
    for (const auto& row : meterRows()) {
        SCOPED_TRACE(row.property);
        // Empties the store for each row, which gives both the missing value read next and a clean
        // start for the key check at the end.
        store.deleteAll();
        EXPECT_FLOAT_EQ(row.read(economy), 0.0f) << "a missing meter reads 0";
        row.add(economy, 0.25f);
        // Read with -1 as the fallback, so a value that was never written can't pass for a real
        // one.
        EXPECT_FLOAT_EQ(store.getFloat(row.key, -1.0f), 0.25f);
        // Takes away more than is there, 0.25 - 0.5 = -0.25, to show that the meter goes below
        // zero and is stored that way.
        row.subtract(economy, 0.5f);
        EXPECT_FLOAT_EQ(store.getFloat(row.key, -1.0f), -0.25f);
        EXPECT_FLOAT_EQ(row.read(economy), -0.25f);
        expectOnlyKeyWritten(store, row.key);
    }
}

TEST_F(EconomyHandlerTest, EveryCountReadsAddsAndSubtractsUnderItsOwnKey) {
    EconomyHandler& economy = openStore();
    for (const auto& row : countRows()) {
        SCOPED_TRACE(row.property);
        store.deleteAll();
        EXPECT_EQ(row.read(economy), 0) << "a missing count reads 0";
        // Goes through the handler and is then checked in the raw store, so a property that reads
        // and writes the same wrong key still fails.
        row.add(economy, 3);
        EXPECT_EQ(store.getInt(row.key, -1), 3);
        row.subtract(economy, 1);
        EXPECT_EQ(store.getInt(row.key, -1), 2);
        EXPECT_EQ(row.read(economy), 2);
        expectOnlyKeyWritten(store, row.key);
    }
}

TEST_F(EconomyHandlerTest, MeterTakesAdditionsOnlyWhileBelowOneAndIsNeverClamped) {
    // An empty stored value means the key is absent, which is a different start from a saved 0.
    struct Case {
        std::optional<float> stored;
        float added;
        float expected;
    };
    // The limit is tested against the value before the addition, not against the sum. That is why
    // 0.95 + 0.5 is accepted in full and gives 1.45, while 1.0 + 0.1 is refused and stays at 1.0.
    const Case cases[] = {
        {std::nullopt, 0.3f, 0.3f},                       // a new player starts from 0
        {0.95f, 0.5f, 1.45f},                             // no upper clamp
        {1.45f, 0.5f, 1.45f},                             // above 1: refused
        {1.0f, 0.1f, 1.0f},                               // exactly 1: refused
        {0.9f, 0.3f, 1.2f},         {0.5f, -0.2f, 0.3f},  // a negative addition below 1 lowers it
        {1.2f, -0.5f, 1.2f},  // at or above 1 even a lowering addition is refused
    };
    EconomyHandler& economy = openStore();
    for (const auto& c : cases) {
        store.deleteAll();
        // Planted straight in the store, so the starting value does not have to pass the rule
        // being tested.
        if (c.stored) store.setFloat("kitchenValuePreference", *c.stored);
        economy.GET_SET_KITCHEN_VALUE(c.added);
        // A start of -1 in the failure message stands for an absent key.
        EXPECT_FLOAT_EQ(economy.GET_SET_KITCHEN_VALUE(), c.expected)
            << "stored " << c.stored.value_or(-1.0f) << " plus " << c.added;
    }
}

TEST_F(EconomyHandlerTest, MeterSubtractionHasNoBound) {
    struct Case {
        std::optional<float> stored;
        float removed;
        float expected;
    };
    // Subtraction has no check on the stored value, so it works at or above 1, where additions are
    // refused. It is the way back down: 1.45 - 0.5 = 0.95, and from there additions count again.
    const Case cases[] = {
        {0.1f, 0.2f, -0.1f},
        {std::nullopt, 0.3f, -0.3f},
        {0.5f, -0.7f, 1.2f},  // a negative subtraction raises it past 1
        {1.45f, 0.5f, 0.95f},
    };
    EconomyHandler& economy = openStore();
    for (const auto& c : cases) {
        store.deleteAll();
        if (c.stored) store.setFloat("sleepingValuePreference", *c.stored);
        economy.SUBTRACT_FROM_SLEEP_VALUE(c.removed);
        EXPECT_FLOAT_EQ(economy.GET_SET_SLEEPING_VALUE(), c.expected)
            << "stored " << c.stored.value_or(-1.0f) << " minus " << c.removed;
    }
}

// Unlike a meter, the balance has no level at which additions are refused. The running total here
// is 10 - 5 = 5, then 5 - 8 = -3, then -3 + 4 = 1.
TEST_F(EconomyHandlerTest, StarsAlwaysAddAndGoBelowZeroWithoutFloor) {
    EconomyHandler& economy = openStore();
    economy.GET_SET_STARS_VALUE(10);
    economy.GET_SET_STARS_VALUE(-5);
    EXPECT_EQ(economy.GET_SET_STARS_VALUE(), 5) << "adding -5 lowers the balance by 5";
    economy.SUBTRACT_FROM_STARS(8);
    EXPECT_EQ(store.getInt("starsValuePreference"), -3);
    economy.GET_SET_STARS_VALUE(4);
    EXPECT_EQ(economy.GET_SET_STARS_VALUE(), 1) << "a debt takes additions like any balance";
}

// The two ends differ: additions stop at kMostCount, while subtractions stop only at INT_MIN.
// Signed overflow is undefined in C++, so the sum has to be limited before it is held in an int.
TEST_F(EconomyHandlerTest, CountsStopAtTheEndsOfTheirRangeInsteadOfWrapping) {
    EconomyHandler& economy = openStore();
    // One below the top, so adding 5 would pass it by 4 and has to be cut back.
    store.setInt("starsValuePreference", EconomyHandler::kMostCount - 1);
    economy.GET_SET_STARS_VALUE(5);
    EXPECT_EQ(economy.GET_SET_STARS_VALUE(), EconomyHandler::kMostCount)
        << "what the counter shows";
    // A stored value already above kMostCount comes down to it, and INT_MAX - 1 + 5 would not fit
    // in an int on the way.
    store.setInt("starsValuePreference", INT_MAX - 1);
    economy.GET_SET_STARS_VALUE(5);
    EXPECT_EQ(economy.GET_SET_STARS_VALUE(), EconomyHandler::kMostCount);
    // INT_MIN + 1 - 5 lies below the range and stops at INT_MIN.
    store.setInt("SoapOnePreference", INT_MIN + 1);
    economy.SUBTRACT_FROM_SOAP_1(5);
    EXPECT_EQ(economy.GET_SET_SOAP_1_VALUE(), INT_MIN);
    // INT_MIN has no positive counterpart in an int, so subtracting must not be done by negating
    // the amount and adding it. The right answer is INT_MIN - INT_MIN = 0.
    economy.SUBTRACT_FROM_SOAP_1(INT_MIN);
    EXPECT_EQ(economy.GET_SET_SOAP_1_VALUE(), 0);
}

// NaN spreads through every sum it enters and an infinity can't be worked off again, so one bad
// amount would spoil the saved meter for good. Such amounts are dropped and the 0.4 stays as it
// was.
TEST_F(EconomyHandlerTest, NonFiniteAmountsNeverPoisonAMeter) {
    EconomyHandler& economy = openStore();
    economy.GET_SET_TUB_VALUE(0.4f);
    economy.GET_SET_TUB_VALUE(std::nanf(""));
    economy.SUBTRACT_FROM_TUB_VALUE(INFINITY);
    EXPECT_FLOAT_EQ(economy.GET_SET_TUB_VALUE(), 0.4f);
    // Put in the store directly, because the handler would not write it.
    store.setFloat("medicalValuePreference", std::nanf(""));
    EXPECT_FLOAT_EQ(economy.GET_SET_MEDICAL_VALUE(), 0.0f) << "a damaged meter reads as empty";
    // The addition starts from the 0 that was read, not from the stored NaN, since NaN + 0.2 would
    // still be NaN.
    economy.GET_SET_MEDICAL_VALUE(0.2f);
    EXPECT_FLOAT_EQ(economy.GET_SET_MEDICAL_VALUE(), 0.2f) << "and can be raised again";
}

// The enumerations and the named properties are two ways to the same stored count. Each pair here
// changes the count by one way and reads it by the other, so a kind mapped to a neighbour's key
// shows up.
TEST_F(EconomyHandlerTest, ItemKindsReachTheCountOfTheirNamedProperty) {
    EconomyHandler& economy = openStore();
    economy.addItems(BOMBEFFECT::ICE, 2);
    EXPECT_EQ(economy.GET_SET_ICE_EFFECT(), 2);
    // The kind is spelled GLAXY and the property GALAXY, yet both must reach the same count.
    economy.addItems(BOMBEFFECT::GLAXY, 1);
    EXPECT_EQ(economy.GET_SET_GALAXY_EFFECT(), 1);
    // Item counts have no floor either: taking one from an absent count leaves -1.
    economy.subtractItems(EATINGTHINGS::ITEM10, 1);
    EXPECT_EQ(economy.GET_SET_EATING_THING_10_VALUE(), -1);
    // The last juice and the last soap are used here, where a mapping that is off by one would
    // fall outside its table.
    economy.GET_SET_JUICE_THING_15_VALUE(5);
    EXPECT_EQ(economy.itemCount(JuiceThings::JUICE_THING_15), 5);
    economy.GET_SET_SOAP_8_VALUE(3);
    EXPECT_EQ(economy.itemCount(SoapNumber::EIGHT), 3);
}

// Kinds can arrive as plain numbers cast to the enumeration, so a value outside it has to be
// ignored rather than used to index a table.
TEST_F(EconomyHandlerTest, AKindOutsideItsEnumerationChangesNothing) {
    EconomyHandler& economy = openStore();
    // There are eight soaps and seventeen effects, so counting from 0 the values 8 and 17 are the
    // first ones past the end; the -1 below lies before the start.
    economy.addItems(static_cast<SoapNumber>(8), 4);
    economy.subtractItems(static_cast<BOMBEFFECT>(17), 1);
    EXPECT_EQ(economy.itemCount(static_cast<EATINGTHINGS>(-1)), 0);
    // A kind with no key must not end up saved under an empty one, which allKeys() would not
    // reveal.
    EXPECT_FALSE(store.hasKey(""));
    for (const auto& key : allKeys()) EXPECT_FALSE(store.hasKey(key)) << key;
}

// Each room brings its own handler, so a game can start in any of them. The first one moves to the
// persistent scene and stays the instance; those that come later must give way without touching
// it.
TEST_F(EconomyHandlerTest, OneStoreSurvivesSceneLoadsAndLaterOnesRemoveThemselves) {
    registerRoomWithStore("Living Room");
    registerRoomWithStore("Kitchen");
    engine->scenes().loadScene("Living Room");
    frames(1);
    // Held as a Ref rather than a plain pointer, so it turns false instead of dangling if the
    // handler is destroyed.
    Ref<EconomyHandler> first = EconomyHandler::instance;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject().scene(), &engine->scenes().persistentScene());
    first->GET_SET_STARS_VALUE(15);

    // Includes a return to the room the first handler came from, whose builder then makes a second
    // one.
    for (const char* room : {"Kitchen", "Living Room", "Kitchen"}) {
        SCOPED_TRACE(room);
        engine->scenes().loadScene(room);
        // Leaves time for the new handler to start and for its removal to take effect before
        // anything is checked.
        frames(2);
        EXPECT_EQ(engine->scenes().activeScene()->name(), room);
        EXPECT_TRUE(EconomyHandler::instance == first);
        EXPECT_EQ(keptStores().size(), 1u);
        // Only the component goes, not the object it sits on, since a scene may have put other
        // things on that object.
        GameObject* local = engine->scenes().activeScene()->find("Economy");
        ASSERT_NE(local, nullptr) << "the scene's own object stays where the scene put it";
        EXPECT_EQ(local->getComponent<EconomyHandler>(), nullptr) << "its store removed itself";
    }
    // The 15 stars were added before the three room changes, so no later handler reset them.
    EXPECT_EQ(EconomyHandler::instance->GET_SET_STARS_VALUE(), 15);
}

// A handler gives way only to a living one. If the static instance still counted a destroyed
// handler, the new one would remove itself and the game would be left with none.
TEST_F(EconomyHandlerTest, ANewStoreTakesOverOnceTheOldOneIsGone) {
    EconomyHandler& old = openStore();
    // Taken before the object is destroyed, because its id is needed at the end and the reference
    // in old must not be used after that.
    Ref<GameObject> oldObject(&old.gameObject());
    GameObject::destroy(oldObject.get());
    // Destruction is carried out during the frame, not inside destroy().
    frames(1);
    EXPECT_FALSE(EconomyHandler::instance) << "the instance never points at a destroyed store";
    GameObject::create("Economy")->addComponent<EconomyHandler>();
    ASSERT_TRUE(EconomyHandler::instance);
    // Compares ids rather than addresses, because the new object may be given the memory of the
    // old one.
    EXPECT_NE(EconomyHandler::instance->gameObject().id(), oldObject.id());
}

}  // namespace
}  // namespace game
