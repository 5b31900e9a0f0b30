#pragma once
// The game's shared vocabulary: preference keys, animator parameters and their state ids, scene
// names, analytics tokens, and the enumerations several rooms share. Stored progress and analytics
// depend on these texts letter for letter, odd spellings included, so every other file names them
// through here and never repeats a literal.
//
// Keys made of a key and a number or a suffix are built by the functions at the end of the
// namespace (no separator, no leading zeros), never glued together at the place of use.
#include <array>
#include <concepts>
#include <cstdint>
#include <string>

#include "game/core/Literal.h"

namespace game::GameConstants {

// Settings and per-scene state.
inline constexpr Literal privacyPolicy = "PrivacyPolicy";
inline constexpr Literal soundValue = "SoundValueStatus";
inline constexpr Literal musicValue = "MusicValueStatus";
// The grown-ups' settings: every sound silenced, and no rewarded video ever offered.
inline constexpr Literal soundMuted = "SoundMuted";
inline constexpr Literal rewardedVideosOff = "RewardedVideosOff";
inline constexpr Literal ISRateUSButtonClicked = "ISRateUSButtonClicked_";
// The home button shares the rate-us flag: once home was pressed, the menu stops asking for a
// rating.
inline constexpr Literal ISHomeButtonClicked = ISRateUSButtonClicked;
inline constexpr Literal counterOfManageDialogues = "counterOfManageDialogues_";
inline constexpr Literal selectedCharacterNumberIS = "selectedCharacterNumberIS";
inline constexpr int defaultCharacterNumber = 8;
inline constexpr Literal alphabetGameHighScore = "alphabetGameHighScore";
inline constexpr Literal paintingIndex = "paintingIndex";
inline constexpr Literal isCharacterSelectionTutorialStart = "isCharacterSelectionTutorialStart";
inline constexpr Literal isCharacterSelectedForFirstTime = "isCharacterSelectedForFirstTime";
// Only ever read: the thinking bubble offers the photo corner when something has set it.
inline constexpr Literal giftDessupCamera = "Gift - Dessup - Camera";
// Set by the HUD's toilet button, cleared by the washroom hub.
inline constexpr Literal bathButtonClicked = "bathButtonClicked";

// Wardrobe: a worn flag and an asset index per slot, each followed by selectedCharacterAsset and
// the character number (see wardrobeKey).
inline constexpr Literal selectedCharacterAsset = "selectedCharacterAssetIs";
inline constexpr Literal IsSelectedCharacterDress = "IsSelectedCharacterDress";
inline constexpr Literal selectedCharacterDressIs = "SelectedCharacterDressIs";
inline constexpr Literal IsSelectedCharacterPant = "IsSelectedCharacterPant";
inline constexpr Literal selectedCharacterPantIs = "SelectedCharacterPantIs";
inline constexpr Literal IsSelectedCharacterShirt = "IsSelectedCharacterShirt";
inline constexpr Literal selectedCharacterShirtIs = "SelectedCharacterShirtIs";
inline constexpr Literal IsSelectedCharacterEyeBrows = "IsSelectedCharacterEyeBrows";
inline constexpr Literal selectedCharacterEyeBrowsIs = "SelectedCharacterEyeBrowsIs";
inline constexpr Literal IsSelectedCharacterEyes = "IsSelectedCharacterEyes";
inline constexpr Literal selectedCharacterEyesIs = "SelectedCharacterEyesIs";
inline constexpr Literal IsSelectedCharacterAssesories = "IsSelectedCharacterAssesories";
inline constexpr Literal selectedCharacterAssesoriesIs = "SelectedCharacterAssesoriesIs";
inline constexpr Literal IsSelectedCharacterHairs = "IsSelectedCharacterHairs";
inline constexpr Literal selectedCharacterHairsIs = "SelectedCharacterHairsIs";
inline constexpr Literal IsSelectedCharacterWings = "IsSelectedCharacterWings";
inline constexpr Literal selectedCharacterWingsIs = "SelectedCharacterWingsIs";
inline constexpr Literal IsSelectedCharacterGlasses = "IsSelectedCharacterGlasses";
inline constexpr Literal selectedCharacterGlassesIs = "SelectedCharacterGlassesIs";

// Economy: the seven care meters are floats, everything else ints.
inline constexpr Literal tubValuePreference = "tubValuePreference";
inline constexpr Literal handWashValuePreference = "handWashValuePreference";
inline constexpr Literal toiletValuePreference = "toiletValuePreference";
inline constexpr Literal sleepingValuePreference = "sleepingValuePreference";
inline constexpr Literal kitchenValuePreference = "kitchenValuePreference";
inline constexpr Literal medicalValuePreference = "medicalValuePreference";
inline constexpr Literal playAreaValuePreference = "playAreaValuePreference";
inline constexpr Literal starsValuePreference = "starsValuePreference";

inline constexpr Literal SoapOnePreference = "SoapOnePreference";
inline constexpr Literal SoapTwoPreference = "SoapTwoPreference";
inline constexpr Literal SoapThreePreference = "SoapThreePreference";
inline constexpr Literal SoapFourPreference = "SoapFourPreference";
inline constexpr Literal SoapFivePreference = "SoapFivePreference";
inline constexpr Literal SoapSixPreference = "SoapSixPreference";
inline constexpr Literal SoapSevenPreference = "SoapSevenPreference";
inline constexpr Literal SoapEightPreference = "SoapEightPreference";

inline constexpr Literal EatingThing1Preference = "EatingThing1Preference";
inline constexpr Literal EatingThing2Preference = "EatingThing2Preference";
inline constexpr Literal EatingThing3Preference = "EatingThing3Preference";
inline constexpr Literal EatingThing4Preference = "EatingThing4Preference";
inline constexpr Literal EatingThing5Preference = "EatingThing5Preference";
inline constexpr Literal EatingThing6Preference = "EatingThing6Preference";
inline constexpr Literal EatingThing7Preference = "EatingThing7Preference";
inline constexpr Literal EatingThing8Preference = "EatingThing8Preference";
inline constexpr Literal EatingThing9Preference = "EatingThing9Preference";
inline constexpr Literal EatingThing10Preference = "EatingThing10Preference";
inline constexpr Literal EatingThing11Preference = "EatingThing11Preference";
inline constexpr Literal EatingThing12Preference = "EatingThing12Preference";
inline constexpr Literal EatingThing13Preference = "EatingThing13Preference";
inline constexpr Literal EatingThing14Preference = "EatingThing14Preference";
inline constexpr Literal EatingThing15Preference = "EatingThing15Preference";

inline constexpr Literal JuiceThing1Preference = "JuiceThing1Preference";
inline constexpr Literal JuiceThing2Preference = "JuiceThing2Preference";
inline constexpr Literal JuiceThing3Preference = "JuiceThing3Preference";
inline constexpr Literal JuiceThing4Preference = "JuiceThing4Preference";
inline constexpr Literal JuiceThing5Preference = "JuiceThing5Preference";
inline constexpr Literal JuiceThing6Preference = "JuiceThing6Preference";
inline constexpr Literal JuiceThing7Preference = "JuiceThing7Preference";
inline constexpr Literal JuiceThing8Preference = "JuiceThing8Preference";
inline constexpr Literal JuiceThing9Preference = "JuiceThing9Preference";
inline constexpr Literal JuiceThing10Preference = "JuiceThing10Preference";
inline constexpr Literal JuiceThing11Preference = "JuiceThing11Preference";
inline constexpr Literal JuiceThing12Preference = "JuiceThing12Preference";
inline constexpr Literal JuiceThing13Preference = "JuiceThing13Preference";
inline constexpr Literal JuiceThing14Preference = "JuiceThing14Preference";
inline constexpr Literal JuiceThing15Preference = "JuiceThing15Preference";

// Bath-bomb counts.
inline constexpr Literal chocolateEffectPreference = "chocolateEffectPreference";
inline constexpr Literal iceCreamEffectPreference = "iceCreamEffectPreference";
inline constexpr Literal iceEffectPreference = "iceEffectPreference_";
inline constexpr Literal dragonTeethEffectPreference = "dragonTeethEffectPreference";
inline constexpr Literal candiesEffectPreference = "candiesEffectPreference";
inline constexpr Literal chocolateIceCreamEffectPreference = "chocolateIceCreamEffectPreference";
inline constexpr Literal orangesEffectPreference = "orangesEffectPreference";
inline constexpr Literal candyCrushEffectPreference = "candyCrushEffectPreference";
inline constexpr Literal cottonCandyEffectPreference = "cottonCandyEffectPreference";
inline constexpr Literal slimCandyEffectPreference = "slimCandyffectPreference";
inline constexpr Literal spiralEffectPreference = "spiralEffectPreference";
inline constexpr Literal monsterEffectPreference = "monsterEffectPreference";
inline constexpr Literal chocolateCandyEffectPreference = "chocolateCandyEffectPreference";
inline constexpr Literal slimeEffectPreference = "slimeEffectPreference";
inline constexpr Literal glaxyEffectPreference = "glaxyEffectPreference";
inline constexpr Literal rosesEffectPreference = "rosesEffectPreference";
inline constexpr Literal leafsEffectPreference = "leafsEffectPreference";

// First-time tutorial flags (1 = that tutorial has run).
inline constexpr Literal isFirstTimeLivingRoomTutorialRun = "isFirstLivingRoomTutorialRun";
inline constexpr Literal isFirstCharacterSelectionTutorialRun =
    "isFirstCharacterSelectionTutorialRun";
inline constexpr Literal isFirstTimeHandWashTutorialRun = "isFirstTimeHandWashTutorialRun";
inline constexpr Literal isFirstTimeBathTutorialRun = "isFirstTimeBathTutorialRun";
inline constexpr Literal isFirstTimeKitchenTutorialRun = "isFirstTimeKitchenTutorialRun";
inline constexpr Literal isFirstTimeDressupTutorialRun = "isFirstTimeDressupTutorialRun";
inline constexpr Literal isFirstTimeToiletTutorialRun = "isFirstTimeToiletTutorialRun";
inline constexpr Literal isFirstTimeMedicalTutorialRun = "isFirstTimeMedicalTutorialRun";
inline constexpr Literal isFirstTimePlayAreaTutorialRun = "isFirstTimePlayAreaTutorialRun";
inline constexpr Literal isFirstTimeSleepTutorialRun = "isFirstTimeSleepTutorialRun";
inline constexpr Literal isFirstTimeFeederTutorialRun = "isFirstTimeFeederTutorialRun";
inline constexpr Literal isCharacSleepTutorialRun = "isCharacSleepTutorialRun";
inline constexpr Literal isSheepClickTutorialRun = "isSheepClickTutorialRun";
inline constexpr Literal isPaintGridSelectTutorialRun = "isPaintGridSelectTutorialRun";
inline constexpr Literal isPaintButtonSelectTutorialRun = "isPaintButtonSelectTutorialRun";
inline constexpr Literal isStartPaintTutorialRun = "isStartPaintTutorialRun";
inline constexpr Literal isAllTutorialRun = "isAllTutorialRun_";

// Suffixes of the tutorial sub-step flags, named after their texts. A sub-step key is a tutorial
// flag (or, for the towel steps, the decimal text of playTowelTutorialAnim) followed by one of
// these; the medical and play-area sub-steps take the number 1 instead (see subStepKey).
namespace SubStep {
inline constexpr Literal DoubleZero = "00";  // character selection, toilet
inline constexpr Literal SoapT = "SoapT";
inline constexpr Literal ShowerT = "ShowerT";
inline constexpr Literal SOAP_ = "SOAP_";
inline constexpr Literal BAison_IN_BAth = "BAison_IN_BAth";
inline constexpr Literal FeederTutrialRun = "FeederTutrialRun";
inline constexpr Literal Clean_Dirt = "Clean_Dirt";
inline constexpr Literal ToiletPos = "ToiletPos";
inline constexpr Literal Select_PAint = "Select_PAint";
inline constexpr Literal Egg_Click_Tutorial = "Egg_Click_Tutorial";
inline constexpr Literal Gift_Click_Tutorial = "Gift_Click_Tutorial";
inline constexpr Literal Bath_Click = "Bath_Click";
inline constexpr Literal Bath_Drag = "Bath_Drag";
inline constexpr Literal After_Tissue = "After_Tissue";
}  // namespace SubStep

// Daily reward: two keys of their own and five prefixes followed by a day number (see dailyKey).
inline constexpr Literal dailyRewardFirstDaySave = "dailyRewardFirstDaySave";
inline constexpr Literal dailyRewardSAveMilliSecondPref = "dailyRewardSAveMilliSecondPref";
inline constexpr Literal dailyRewardDaySave = "dailyRewardDaySave";
inline constexpr Literal dailyRewardHasGiven = "dailyRewardHasGiven";
inline constexpr Literal dailyGiftGiven = "dailyGiftGiven";
inline constexpr Literal dailyGiftUse = "dailyGiftUse";

// Animator integer parameters.
inline constexpr Literal characterState = "Unicorn State";
inline constexpr Literal AquiriumState = "Aquirium State";
inline constexpr Literal gateState = "Gate State";
inline constexpr Literal dustbinState = "Dustbin State";
inline constexpr Literal TutorialName = "Tutorial Name";

// Values of "Unicorn State".
inline constexpr int IdleAnim = 0;
inline constexpr int EnjoyArmWavingAnim = 1;
inline constexpr int HappyAnim = 2;
inline constexpr int HappyWithArmLegAnim = 3;
inline constexpr int MoveToungueOutAnim = 4;
inline constexpr int SnoozeAnim = 5;
inline constexpr int EnjoyArmFootAnim = 6;
inline constexpr int EnjoyBathAnim = 7;
inline constexpr int FloatingInTubAnim = 8;
inline constexpr int WaterEnjoyingAnim = 9;
inline constexpr int OnBedAnim = 10;
inline constexpr int PooAnim = 11;
inline constexpr int Eating1Anim = 12;
inline constexpr int Eating2Anim = 13;
inline constexpr int Eating3Anim = 14;
inline constexpr int HappyWavingAnim = 15;
inline constexpr int playWithGuitarAnim = 16;
inline constexpr int playWithBallAnim = 17;
inline constexpr int playWithDrumAnim = 18;
inline constexpr int playFeederAnim = 19;
inline constexpr int playMedicalAnim = 20;
inline constexpr int playLeftEyeDropAnim = 21;
inline constexpr int playRightEyeDropAnim = 22;
inline constexpr int playMedicineDoseAnim = 23;
inline constexpr int playJuiceDrinkAnim = 24;
inline constexpr int Eating4Anim = 25;
inline constexpr int playJuiceDrinkAnim2 = 26;
inline constexpr int playFeelEatingAnim = 27;
inline constexpr int playFeelToiletAnim = 28;
inline constexpr int playFeelMedical = 29;
inline constexpr int playPlayingBlockAnim = 30;
inline constexpr int playEatBrocolyAnim = 31;
inline constexpr int playFeelCoolAnim = 32;
inline constexpr int playChSadAnim = 33;
inline constexpr int playFeelPainAnim = 34;
inline constexpr int playStandingAnim = 35;

// Values of "Gate State": note open 1 and close 2, unlike the dustbin.
inline constexpr int gateisOpened = 0;
inline constexpr int gateOpen = 1;
inline constexpr int gateClose = 2;
// Values of "Dustbin State".
inline constexpr int dustbinClose = 0;
inline constexpr int dustbinOpen = 1;
// Values of "Aquirium State".
inline constexpr int AquiriumDefaultAnim = 0;
inline constexpr int AquiriumAnim1 = 1;
inline constexpr int AquiriumAnim2 = 2;
inline constexpr int AquiriumAnim3 = 3;
// Values of "Tutorial Name".
inline constexpr int playHandPressTutorialAnim = 0;
inline constexpr int playTowelTutorialAnim = 1;
inline constexpr int playBruiseTutorialAnim = 2;

// Scene load names: what scenes are loaded by and compared with.
inline constexpr Literal Main_Menu_SN = "Main Menu";
inline constexpr Literal Living_Room_SN = "Living Room Scene";
inline constexpr Literal Alphabet_MG_SN = "ABC Mini Game";
inline constexpr Literal Drawing_MG_SN = "DrawingScene";
inline constexpr Literal Photoshoot_SN = "Photoshoot";
inline constexpr Literal Dressup_SN = "Dresseup Scene";
inline constexpr Literal Bath_SN = "Tub Scene";
inline constexpr Literal Washroom_SN = "Bath Scene";
inline constexpr Literal HandWash_SN = "Hand Wash Scene";
inline constexpr Literal Toilet_SN = "Toilet Scene";
inline constexpr Literal PlayArea_SN = "Play Area Scene";
inline constexpr Literal Medical_SN = "Medical Scene";
inline constexpr Literal Kitchen_SN = "Kitchen Scene";
inline constexpr Literal Sleeping_SN = "Sleeping Scene";
inline constexpr Literal character_Selection_SN = "Character Selection";

// Scene analytics names: the tokens inside analytics events, never used to load a scene.
inline constexpr Literal ANALYTICS_Main_Menu_SN = "MainMenu";
inline constexpr Literal ANALYTICS_Living_Room_SN = "LivingRoom";
inline constexpr Literal ANALYTICS_Alphabet_MG_SN = "ABCMiniGame";
inline constexpr Literal ANALYTICS_Drawing_MG_SN = "DrawingScene";
inline constexpr Literal ANALYTICS_Photoshoot_SN = "Photoshoot";
inline constexpr Literal ANALYTICS_Dressup_SN = "Dresseup";
inline constexpr Literal ANALYTICS_Bath_SN = "Shower";
inline constexpr Literal ANALYTICS_Washroom_SN = "Washroom";
inline constexpr Literal ANALYTICS_HandWash_SN = "HandWash";
inline constexpr Literal ANALYTICS_Toilet_SN = "Toilet";
inline constexpr Literal ANALYTICS_PlayArea_SN = "PlayArea";
inline constexpr Literal ANALYTICS_Medical_SN = "Medical";
inline constexpr Literal ANALYTICS_Kitchen_SN = "Kitchen";
inline constexpr Literal ANALYTICS_Sleeping_SN = "Sleeping";
inline constexpr Literal ANALYTICS_character_Selection_SN = "CharacterSelection";

inline constexpr Literal ANALYTICS_GameName = "Velvetmane_V0.6";
inline constexpr Literal ANALYTICS_START = "Start";
inline constexpr Literal ANALYTICS_END = "End";

// The scenes the thinking bubble can suggest. The first six follow the order in which the scene
// manager reads the need icons (tub, sleeping, toilet, kitchen, play area, medical), and the HUD's
// bubble icons use the same indices.
inline constexpr std::array<Literal, 11> all_Scene_Names = {
    Bath_SN,    Sleeping_SN,    Toilet_SN,     Kitchen_SN,    PlayArea_SN, Medical_SN,
    Dressup_SN, Alphabet_MG_SN, Drawing_MG_SN, Photoshoot_SN, HandWash_SN,
};

/// A wardrobe key: a slot's flag or index key, then selectedCharacterAsset, then the character
/// number in decimal (character 3's dress flag:
/// "IsSelectedCharacterDressselectedCharacterAssetIs3").
std::string wardrobeKey(Literal slotKey, int characterNumber);
/// A tutorial sub-step flag: the tutorial's flag key followed directly by a SubStep suffix.
std::string subStepKey(Literal tutorialKey, Literal suffix);
/// A tutorial sub-step flag numbered in decimal (the medical and play-area steps use 1).
std::string subStepKey(Literal tutorialKey, int step);
/// A towel sub-step flag: the decimal text of playTowelTutorialAnim, then the suffix
/// ("1Bath_Click").
std::string towelSubStepKey(Literal suffix);
/// A daily-reward flag: one of the daily prefixes followed by the day number in decimal.
std::string dailyKey(Literal prefix, int day);

}  // namespace game::GameConstants

namespace game {

// Care activities; Shower is the tub need and Bath the toilet need.
enum class OperationType : std::int32_t {
    Shower = 0,
    Kitchen = 1,
    Sleep = 2,
    Bath = 3,
    PlayArea = 4,
    Medical = 5,
    Hand_Wash = 6,
};

enum class MedicalInstrumentType : std::int32_t {
    Towell = 0,
    Meter = 1,
    Stethoscop = 2,
    Bruicer = 3,
    Dropper = 4,
    Bandage = 5,
    Pills = 6,
    Eye_Dropper = 7,
};

enum class InstrumentType : std::int32_t {
    Drum = 0,
    Guitar = 1,
    Ball = 2,
    Blocks = 3,
    Piano = 4,
};

// The item kinds, each row a member (numbered from 0 in row order) and its count key. Analytics
// reports a bought item by its member name, so the names are texts of the game too.
#define GAME_SOAP_NUMBERS(X)      \
    X(ONE, SoapOnePreference)     \
    X(TWO, SoapTwoPreference)     \
    X(THREE, SoapThreePreference) \
    X(FOUR, SoapFourPreference)   \
    X(FIVE, SoapFivePreference)   \
    X(SIX, SoapSixPreference)     \
    X(SEVEN, SoapSevenPreference) \
    X(EIGHT, SoapEightPreference)

#define GAME_EATING_THINGS(X)          \
    X(ITEM1, EatingThing1Preference)   \
    X(ITEM2, EatingThing2Preference)   \
    X(ITEM3, EatingThing3Preference)   \
    X(ITEM4, EatingThing4Preference)   \
    X(ITEM5, EatingThing5Preference)   \
    X(ITEM6, EatingThing6Preference)   \
    X(ITEM7, EatingThing7Preference)   \
    X(ITEM8, EatingThing8Preference)   \
    X(ITEM9, EatingThing9Preference)   \
    X(ITEM10, EatingThing10Preference) \
    X(ITEM11, EatingThing11Preference) \
    X(ITEM12, EatingThing12Preference) \
    X(ITEM13, EatingThing13Preference) \
    X(ITEM14, EatingThing14Preference) \
    X(ITEM15, EatingThing15Preference)

#define GAME_JUICE_THINGS(X)                  \
    X(JUICE_THING_1, JuiceThing1Preference)   \
    X(JUICE_THING_2, JuiceThing2Preference)   \
    X(JUICE_THING_3, JuiceThing3Preference)   \
    X(JUICE_THING_4, JuiceThing4Preference)   \
    X(JUICE_THING_5, JuiceThing5Preference)   \
    X(JUICE_THING_6, JuiceThing6Preference)   \
    X(JUICE_THING_7, JuiceThing7Preference)   \
    X(JUICE_THING_8, JuiceThing8Preference)   \
    X(JUICE_THING_9, JuiceThing9Preference)   \
    X(JUICE_THING_10, JuiceThing10Preference) \
    X(JUICE_THING_11, JuiceThing11Preference) \
    X(JUICE_THING_12, JuiceThing12Preference) \
    X(JUICE_THING_13, JuiceThing13Preference) \
    X(JUICE_THING_14, JuiceThing14Preference) \
    X(JUICE_THING_15, JuiceThing15Preference)

// Bath bombs: the member order differs from the order of the economy's bath-bomb properties.
#define GAME_BOMB_EFFECTS(X)                                 \
    X(CHOCOLATE, chocolateEffectPreference)                  \
    X(DRAGON_TEETH, dragonTeethEffectPreference)             \
    X(CANDIES, candiesEffectPreference)                      \
    X(CHOCOLATE_ICECREAM, chocolateIceCreamEffectPreference) \
    X(ORANGES, orangesEffectPreference)                      \
    X(CANDYCRUSH, candyCrushEffectPreference)                \
    X(CANDY_COTTON, cottonCandyEffectPreference)             \
    X(SLIM_CANDY, slimCandyEffectPreference)                 \
    X(SPIRAL, spiralEffectPreference)                        \
    X(MONSTER, monsterEffectPreference)                      \
    X(CHOCOLATE_CANDY, chocolateCandyEffectPreference)       \
    X(SLIM, slimeEffectPreference)                           \
    X(GLAXY, glaxyEffectPreference)                          \
    X(ROSES, rosesEffectPreference)                          \
    X(LEAFES, leafsEffectPreference)                         \
    X(ICECREAM, iceCreamEffectPreference)                    \
    X(ICE, iceEffectPreference)

#define GAME_ENUM_MEMBER(member, key) member,
enum class SoapNumber : std::int32_t { GAME_SOAP_NUMBERS(GAME_ENUM_MEMBER) };
enum class EATINGTHINGS : std::int32_t { GAME_EATING_THINGS(GAME_ENUM_MEMBER) };
enum class JuiceThings : std::int32_t { GAME_JUICE_THINGS(GAME_ENUM_MEMBER) };
enum class BOMBEFFECT : std::int32_t { GAME_BOMB_EFFECTS(GAME_ENUM_MEMBER) };
#undef GAME_ENUM_MEMBER

template <class T>
concept ItemKind = std::same_as<T, SoapNumber> || std::same_as<T, EATINGTHINGS> ||
    std::same_as<T, JuiceThings> || std::same_as<T, BOMBEFFECT>;

}  // namespace game

namespace game::GameConstants {

/// The count key of an item kind (SoapNumber::TWO: "SoapTwoPreference"); an empty text, with a
/// log line, for a value outside the enumeration.
template <ItemKind Kind>
Literal preferenceKey(Kind kind);
/// The member's name as analytics reports it (BOMBEFFECT::GLAXY: "GLAXY"); empty when out of range.
template <ItemKind Kind>
Literal memberName(Kind kind);

}  // namespace game::GameConstants
