/*
 * Pins the text and the numbers behind the shared constants, so that a changed letter or a shifted
 * value fails a test. Most tests are tables that put the actual value beside a literal, walked by
 * a loop. Keys and scene names come first, as plain text and as keys put together from parts.
 * After them come enumeration values and the lookups that turn an enumeration member into its key
 * or its own name, ending with numbers that belong to no member. The tests share no state and need
 * no set-up, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameConstants.h"

namespace game {
namespace {

namespace GC = GameConstants;

// Both sides are std::string, so the comparison is one of characters and not of pointers, and a
// key composed on the spot is owned by its row until the loop has looked at it.
struct TextCase {
    std::string actual;
    std::string expected;
};

// EXPECT_EQ carries on after a mismatch, so one run shows every wrong row. The failure points at
// this loop and not at the table, and the row has to be found by the two texts in the message.
void expectAll(const std::vector<TextCase>& cases) {
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// A constant's name is no guide to its text: Bath_SN holds "Tub Scene" while Washroom_SN holds
// "Bath Scene". A value stored under one spelling of a key is not found under another, so tidying
// a letter here would lose what players have already stored.
TEST(GameConstantsTest, OddSpellingsAreKeptLetterForLetter) {
    expectAll({
        {GC::iceEffectPreference, "iceEffectPreference_"},
        {GC::slimCandyEffectPreference, "slimCandyffectPreference"},
        {GC::glaxyEffectPreference, "glaxyEffectPreference"},
        {GC::isFirstTimeLivingRoomTutorialRun, "isFirstLivingRoomTutorialRun"},
        {GC::isAllTutorialRun, "isAllTutorialRun_"},
        {GC::counterOfManageDialogues, "counterOfManageDialogues_"},
        {GC::ISRateUSButtonClicked, "ISRateUSButtonClicked_"},
        {GC::ISHomeButtonClicked, "ISRateUSButtonClicked_"},
        {GC::soundValue, "SoundValueStatus"},
        {GC::selectedCharacterAssesoriesIs, "SelectedCharacterAssesoriesIs"},
        {GC::selectedCharacterAsset, "selectedCharacterAssetIs"},
        {GC::giftDessupCamera, "Gift - Dessup - Camera"},
        {GC::characterState, "Unicorn State"},
        {GC::AquiriumState, "Aquirium State"},
        {GC::Dressup_SN, "Dresseup Scene"},
        {GC::Bath_SN, "Tub Scene"},
        {GC::Washroom_SN, "Bath Scene"},
        {GC::ANALYTICS_Bath_SN, "Shower"},
        {GC::ANALYTICS_Dressup_SN, "Dresseup"},
        {GC::ANALYTICS_GameName, "Velvetmane_V0.6"},
    });
}

// Composed keys are plain concatenation. A wardrobe key is the base, then
// "selectedCharacterAssetIs", then the number, so number 10 ends in "Is10" and number 0 still
// writes its digit. A towel key puts "1" before the step's name. A sub-step key takes either a
// named step, where DoubleZero gives "00", or a plain number. A daily key is the base and the day,
// with day 12 written as "12".
TEST(GameConstantsTest, ComposedKeysHaveNoSeparatorAndNoLeadingZeros) {
    expectAll({
        {GC::wardrobeKey(GC::selectedCharacterGlassesIs, 10),
         "SelectedCharacterGlassesIsselectedCharacterAssetIs10"},
        {GC::wardrobeKey(GC::IsSelectedCharacterDress, 3),
         "IsSelectedCharacterDressselectedCharacterAssetIs3"},
        {GC::wardrobeKey(GC::IsSelectedCharacterWings, 0),
         "IsSelectedCharacterWingsselectedCharacterAssetIs0"},
        {GC::towelSubStepKey(GC::SubStep::Bath_Click), "1Bath_Click"},
        {GC::towelSubStepKey(GC::SubStep::Bath_Drag), "1Bath_Drag"},
        {GC::towelSubStepKey(GC::SubStep::After_Tissue), "1After_Tissue"},
        {GC::subStepKey(GC::isFirstCharacterSelectionTutorialRun, GC::SubStep::DoubleZero),
         "isFirstCharacterSelectionTutorialRun00"},
        {GC::subStepKey(GC::isFirstTimeHandWashTutorialRun, GC::SubStep::BAison_IN_BAth),
         "isFirstTimeHandWashTutorialRunBAison_IN_BAth"},
        {GC::subStepKey(GC::isFirstTimeKitchenTutorialRun, GC::SubStep::FeederTutrialRun),
         "isFirstTimeKitchenTutorialRunFeederTutrialRun"},
        {GC::subStepKey(GC::isPaintGridSelectTutorialRun, GC::SubStep::Select_PAint),
         "isPaintGridSelectTutorialRunSelect_PAint"},
        {GC::subStepKey(GC::isFirstTimeMedicalTutorialRun, 1), "isFirstTimeMedicalTutorialRun1"},
        {GC::subStepKey(GC::dailyRewardHasGiven, GC::SubStep::Egg_Click_Tutorial),
         "dailyRewardHasGivenEgg_Click_Tutorial"},
        {GC::dailyKey(GC::dailyRewardHasGiven, 0), "dailyRewardHasGiven0"},
        {GC::dailyKey(GC::dailyRewardDaySave, 6), "dailyRewardDaySave6"},
        {GC::dailyKey(GC::dailyGiftGiven, 12), "dailyGiftGiven12"},
        {GC::dailyKey(GC::dailyGiftUse, 3), "dailyGiftUse3"},
    });
}

// The position in this list is the number of a thinking bubble: 0 is the tub, 3 the kitchen, 6 the
// wardrobe. The room manager picks the bubble's icon and the scene to move to with the same
// number, so moving an entry here without moving its icon would show one room and lead to another.
TEST(GameConstantsTest, ThinkingBubbleScenesAreLoadNamesInIconOrder) {
    const std::vector<std::string> expected = {"Tub Scene",      "Sleeping Scene",  "Toilet Scene",
                                               "Kitchen Scene",  "Play Area Scene", "Medical Scene",
                                               "Dresseup Scene", "ABC Mini Game",   "DrawingScene",
                                               "Photoshoot",     "Hand Wash Scene"};
    // An ASSERT, because the loop below indexes the real list up to the expected size and would
    // read past the end of a shorter one.
    ASSERT_EQ(GC::all_Scene_Names.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(std::string(GC::all_Scene_Names[i]), expected[i]) << "index " << i;
}

// The tub room goes by two texts, "Tub Scene" for loading and "Shower" for analytics. Testing the
// active scene against the analytics name is false even while the player stands in the tub room.
TEST(GameConstantsTest, ATubSceneIsComparedByItsLoadNameNotItsAnalyticsName) {
    const std::string activeScene = "Tub Scene";
    EXPECT_TRUE(activeScene == GC::Bath_SN);
    EXPECT_FALSE(activeScene == GC::ANALYTICS_Bath_SN);
    EXPECT_FALSE(GC::Washroom_SN == GC::ANALYTICS_Washroom_SN);
}

// These numbers leave the code as plain integers, for instance as the state given to an animator,
// so a member inserted ahead of another would silently change its meaning. Counting starts at
// zero, which makes ITEM15 the number 14. The gate and the dustbin do not share a scheme: closing
// is 2 for the gate and 0 for the dustbin.
TEST(GameConstantsTest, SharedValuesMatchWhatAnimatorsAndRoomsExpect) {
    // The name travels with the row because a failure would otherwise show two bare integers.
    struct IdCase {
        int actual;
        int expected;
        const char* name;
    };
    const IdCase cases[] = {
        {static_cast<int>(OperationType::Shower), 0, "Shower"},
        {static_cast<int>(OperationType::Kitchen), 1, "Kitchen"},
        {static_cast<int>(OperationType::Sleep), 2, "Sleep"},
        {static_cast<int>(OperationType::Bath), 3, "Bath"},
        {static_cast<int>(OperationType::PlayArea), 4, "PlayArea"},
        {static_cast<int>(OperationType::Medical), 5, "Medical"},
        {static_cast<int>(OperationType::Hand_Wash), 6, "Hand_Wash"},
        {static_cast<int>(MedicalInstrumentType::Eye_Dropper), 7, "Eye_Dropper"},
        {static_cast<int>(InstrumentType::Piano), 4, "Piano"},
        {static_cast<int>(EATINGTHINGS::ITEM15), 14, "ITEM15"},
        {static_cast<int>(JuiceThings::JUICE_THING_1), 0, "JUICE_THING_1"},
        {static_cast<int>(BOMBEFFECT::ICE), 16, "ICE"},
        {GC::gateisOpened, 0, "gateisOpened"},
        {GC::gateOpen, 1, "gateOpen"},
        {GC::gateClose, 2, "gateClose"},
        {GC::dustbinOpen, 1, "dustbinOpen"},
        {GC::dustbinClose, 0, "dustbinClose"},
        {GC::playTowelTutorialAnim, 1, "playTowelTutorialAnim"},
        {GC::Eating4Anim, 25, "Eating4Anim"},
        {GC::playJuiceDrinkAnim2, 26, "playJuiceDrinkAnim2"},
        {GC::playStandingAnim, 35, "playStandingAnim"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

// The key cannot be worked out from the member's name: SLIM is stored under
// "slimeEffectPreference" and CANDY_COTTON under "cottonCandyEffectPreference". The pairing is
// therefore listed kind by kind, and a new kind needs a row with its key and its name.
TEST(GameConstantsTest, EveryBathBombKindHasItsOwnCountKeyAndName) {
    struct BombCase {
        BOMBEFFECT kind;
        const char* key;
        const char* name;
    };
    const BombCase cases[] = {
        {BOMBEFFECT::CHOCOLATE, "chocolateEffectPreference", "CHOCOLATE"},
        {BOMBEFFECT::DRAGON_TEETH, "dragonTeethEffectPreference", "DRAGON_TEETH"},
        {BOMBEFFECT::CANDIES, "candiesEffectPreference", "CANDIES"},
        {BOMBEFFECT::CHOCOLATE_ICECREAM, "chocolateIceCreamEffectPreference", "CHOCOLATE_ICECREAM"},
        {BOMBEFFECT::ORANGES, "orangesEffectPreference", "ORANGES"},
        {BOMBEFFECT::CANDYCRUSH, "candyCrushEffectPreference", "CANDYCRUSH"},
        {BOMBEFFECT::CANDY_COTTON, "cottonCandyEffectPreference", "CANDY_COTTON"},
        {BOMBEFFECT::SLIM_CANDY, "slimCandyffectPreference", "SLIM_CANDY"},
        {BOMBEFFECT::SPIRAL, "spiralEffectPreference", "SPIRAL"},
        {BOMBEFFECT::MONSTER, "monsterEffectPreference", "MONSTER"},
        {BOMBEFFECT::CHOCOLATE_CANDY, "chocolateCandyEffectPreference", "CHOCOLATE_CANDY"},
        {BOMBEFFECT::SLIM, "slimeEffectPreference", "SLIM"},
        {BOMBEFFECT::GLAXY, "glaxyEffectPreference", "GLAXY"},
        {BOMBEFFECT::ROSES, "rosesEffectPreference", "ROSES"},
        {BOMBEFFECT::LEAFES, "leafsEffectPreference", "LEAFES"},
        {BOMBEFFECT::ICECREAM, "iceCreamEffectPreference", "ICECREAM"},
        {BOMBEFFECT::ICE, "iceEffectPreference_", "ICE"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GC::preferenceKey(c.kind), c.key) << c.name;
        EXPECT_EQ(GC::memberName(c.kind), c.name);
    }
}

// Samples from both ends of a range, where a pairing shifted by one would show first. The number
// inside the key is the one in the member's name, not its value: ITEM15 has the value 14 and still
// pairs with "EatingThing15Preference".
TEST(GameConstantsTest, OtherItemKindsPairWithTheKeyOfTheSameNumber) {
    EXPECT_EQ(GC::preferenceKey(SoapNumber::ONE), "SoapOnePreference");
    EXPECT_EQ(GC::preferenceKey(SoapNumber::EIGHT), "SoapEightPreference");
    EXPECT_EQ(GC::memberName(SoapNumber::THREE), "THREE");
    EXPECT_EQ(GC::preferenceKey(EATINGTHINGS::ITEM1), "EatingThing1Preference");
    EXPECT_EQ(GC::preferenceKey(EATINGTHINGS::ITEM15), "EatingThing15Preference");
    EXPECT_EQ(GC::memberName(EATINGTHINGS::ITEM10), "ITEM10");
    EXPECT_EQ(GC::preferenceKey(JuiceThings::JUICE_THING_15), "JuiceThing15Preference");
    EXPECT_EQ(GC::memberName(JuiceThings::JUICE_THING_7), "JUICE_THING_7");
}

// A number that no member has gives empty text, so callers can ask empty() before they use the
// key. The -1 covers the negative side, which a check of the upper bound alone would let through.
TEST(GameConstantsTest, AKindOutsideItsEnumerationHasNoKey) {
    EXPECT_TRUE(GC::preferenceKey(static_cast<SoapNumber>(8)).empty());
    EXPECT_TRUE(GC::preferenceKey(static_cast<BOMBEFFECT>(-1)).empty());
    EXPECT_TRUE(GC::memberName(static_cast<JuiceThings>(15)).empty());
    // Even for such a number c_str() is a valid empty string and not null.
    EXPECT_STREQ(GC::preferenceKey(static_cast<EATINGTHINGS>(99)).c_str(), "");
}

}  // namespace
}  // namespace game
