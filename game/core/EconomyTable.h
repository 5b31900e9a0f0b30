#pragma once
// The stored values of the economy, one row each, from which EconomyHandler's properties are
// generated. Columns: the property (read and add), its subtract operation, its key in
// GameConstants, and, for whole numbers, the name of the subtract parameter. The names are the
// ones every room uses, irregular ones included (SUBTRACT_FROM_SLEEP_VALUE, GET_SET_GALAXY_EFFECT
// with SUBTRACT_FROM_GLAXY_EFFECT, GET_SET_LEAFS_EFFECT with SUBTRACT_FROM_LEAFES_EFFECT).

// Care meters: floats, nominally 0 to 1, read as 0 when missing.
#define GAME_ECONOMY_METERS(X)                                                         \
    X(GET_SET_TUB_VALUE, SUBTRACT_FROM_TUB_VALUE, tubValuePreference)                  \
    X(GET_SET_TOILET_VALUE, SUBTRACT_FROM_TOILET_VALUE, toiletValuePreference)         \
    X(GET_SET_HAND_WASH_VALUE, SUBTRACT_FROM_HAND_WASH_VALUE, handWashValuePreference) \
    X(GET_SET_KITCHEN_VALUE, SUBTRACT_FROM_KITCHEN_VALUE, kitchenValuePreference)      \
    X(GET_SET_SLEEPING_VALUE, SUBTRACT_FROM_SLEEP_VALUE, sleepingValuePreference)      \
    X(GET_SET_MEDICAL_VALUE, SUBTRACT_FROM_MEDICAL_VALUE, medicalValuePreference)      \
    X(GET_SET_PLAY_AREA_VALUE, SUBTRACT_FROM_PLAY_AREA_VALUE, playAreaValuePreference)

// Stars and item counts: ints, read as 0 when missing.
#define GAME_ECONOMY_COUNTS(X)                                                                     \
    X(GET_SET_STARS_VALUE, SUBTRACT_FROM_STARS, starsValuePreference, starsToRemove)               \
    X(GET_SET_SOAP_1_VALUE, SUBTRACT_FROM_SOAP_1, SoapOnePreference, soapToRemove)                 \
    X(GET_SET_SOAP_2_VALUE, SUBTRACT_FROM_SOAP_2, SoapTwoPreference, soapToRemove)                 \
    X(GET_SET_SOAP_3_VALUE, SUBTRACT_FROM_SOAP_3, SoapThreePreference, soapToRemove)               \
    X(GET_SET_SOAP_4_VALUE, SUBTRACT_FROM_SOAP_4, SoapFourPreference, soapToRemove)                \
    X(GET_SET_SOAP_5_VALUE, SUBTRACT_FROM_SOAP_5, SoapFivePreference, soapToRemove)                \
    X(GET_SET_SOAP_6_VALUE, SUBTRACT_FROM_SOAP_6, SoapSixPreference, soapToRemove)                 \
    X(GET_SET_SOAP_7_VALUE, SUBTRACT_FROM_SOAP_7, SoapSevenPreference, soapToRemove)               \
    X(GET_SET_SOAP_8_VALUE, SUBTRACT_FROM_SOAP_8, SoapEightPreference, soapToRemove)               \
    X(GET_SET_EATING_THING_1_VALUE, SUBTRACT_FROM_EATING_THING_1, EatingThing1Preference,          \
      thingToRemove)                                                                               \
    X(GET_SET_EATING_THING_2_VALUE, SUBTRACT_FROM_EATING_THING_2, EatingThing2Preference,          \
      thingToRemove)                                                                               \
    X(GET_SET_EATING_THING_3_VALUE, SUBTRACT_FROM_EATING_THING_3, EatingThing3Preference,          \
      thingToRemove)                                                                               \
    X(GET_SET_EATING_THING_4_VALUE, SUBTRACT_FROM_EATING_THING_4, EatingThing4Preference,          \
      thingToRemove)                                                                               \
    X(GET_SET_EATING_THING_5_VALUE, SUBTRACT_FROM_EATING_THING_5, EatingThing5Preference,          \
      thingToRemove)                                                                               \
    X(GET_SET_EATING_THING_6_VALUE, SUBTRACT_FROM_EATING_THING_6, EatingThing6Preference,          \
      thingToRemove)                                                                               \
    X(GET_SET_EATING_THING_7_VALUE, SUBTRACT_FROM_EATING_THING_7, EatingThing7Preference,          \
      thingToRemove)                                                                               \
    X(GET_SET_EATING_THING_8_VALUE, SUBTRACT_FROM_EATING_THING_8, EatingThing8Preference,          \
      thingToRemove)                                                                               \
    X(GET_SET_EATING_THING_9_VALUE, SUBTRACT_FROM_EATING_THING_9, EatingThing9Preference,          \
      thingToRemove)                                                                               \
    X(GET_SET_EATING_THING_10_VALUE, SUBTRACT_FROM_EATING_THING_10, EatingThing10Preference,       \
      thingToRemove)                                                                               \
    X(GET_SET_EATING_THING_11_VALUE, SUBTRACT_FROM_EATING_THING_11, EatingThing11Preference,       \
      thingToRemove)                                                                               \
    X(GET_SET_EATING_THING_12_VALUE, SUBTRACT_FROM_EATING_THING_12, EatingThing12Preference,       \
      thingToRemove)                                                                               \
    X(GET_SET_EATING_THING_13_VALUE, SUBTRACT_FROM_EATING_THING_13, EatingThing13Preference,       \
      thingToRemove)                                                                               \
    X(GET_SET_EATING_THING_14_VALUE, SUBTRACT_FROM_EATING_THING_14, EatingThing14Preference,       \
      thingToRemove)                                                                               \
    X(GET_SET_EATING_THING_15_VALUE, SUBTRACT_FROM_EATING_THING_15, EatingThing15Preference,       \
      thingToRemove)                                                                               \
    X(GET_SET_JUICE_THING_1_VALUE, SUBTRACT_FROM_JUICE_1, JuiceThing1Preference, thingToRemove)    \
    X(GET_SET_JUICE_THING_2_VALUE, SUBTRACT_FROM_JUICE_2, JuiceThing2Preference, thingToRemove)    \
    X(GET_SET_JUICE_THING_3_VALUE, SUBTRACT_FROM_JUICE_3, JuiceThing3Preference, thingToRemove)    \
    X(GET_SET_JUICE_THING_4_VALUE, SUBTRACT_FROM_JUICE_4, JuiceThing4Preference, thingToRemove)    \
    X(GET_SET_JUICE_THING_5_VALUE, SUBTRACT_FROM_JUICE_5, JuiceThing5Preference, thingToRemove)    \
    X(GET_SET_JUICE_THING_6_VALUE, SUBTRACT_FROM_JUICE_6, JuiceThing6Preference, thingToRemove)    \
    X(GET_SET_JUICE_THING_7_VALUE, SUBTRACT_FROM_JUICE_7, JuiceThing7Preference, thingToRemove)    \
    X(GET_SET_JUICE_THING_8_VALUE, SUBTRACT_FROM_JUICE_8, JuiceThing8Preference, thingToRemove)    \
    X(GET_SET_JUICE_THING_9_VALUE, SUBTRACT_FROM_JUICE_9, JuiceThing9Preference, thingToRemove)    \
    X(GET_SET_JUICE_THING_10_VALUE, SUBTRACT_FROM_JUICE_10, JuiceThing10Preference, thingToRemove) \
    X(GET_SET_JUICE_THING_11_VALUE, SUBTRACT_FROM_JUICE_11, JuiceThing11Preference, thingToRemove) \
    X(GET_SET_JUICE_THING_12_VALUE, SUBTRACT_FROM_JUICE_12, JuiceThing12Preference, thingToRemove) \
    X(GET_SET_JUICE_THING_13_VALUE, SUBTRACT_FROM_JUICE_13, JuiceThing13Preference, thingToRemove) \
    X(GET_SET_JUICE_THING_14_VALUE, SUBTRACT_FROM_JUICE_14, JuiceThing14Preference, thingToRemove) \
    X(GET_SET_JUICE_THING_15_VALUE, SUBTRACT_FROM_JUICE_15, JuiceThing15Preference, thingToRemove) \
    X(GET_SET_CHOCOLATE_EFFECT, SUBTRACT_FROM_CHOCOLATE_EFFECT, chocolateEffectPreference,         \
      effectToRemove)                                                                              \
    X(GET_SET_ICECREAM_EFFECT, SUBTRACT_FROM_ICECREAM_EFFECT, iceCreamEffectPreference,            \
      effectToRemove)                                                                              \
    X(GET_SET_ICE_EFFECT, SUBTRACT_FROM_ICE_EFFECT, iceEffectPreference, effectToRemove)           \
    X(GET_SET_DRAGON_TEETH_EFFECT, SUBTRACT_FROM_DRAGON_TEETH_EFFECT, dragonTeethEffectPreference, \
      effectToRemove)                                                                              \
    X(GET_SET_CANDIES_EFFECT, SUBTRACT_FROM_CANDIES_EFFECT, candiesEffectPreference,               \
      effectToRemove)                                                                              \
    X(GET_SET_CHOCOLATE_ICECREAM_EFFECT, SUBTRACT_FROM_CHOCOLATE_ICECREAM_EFFECT,                  \
      chocolateIceCreamEffectPreference, effectToRemove)                                           \
    X(GET_SET_ORANGES_EFFECT, SUBTRACT_FROM_ORANGES_EFFECT, orangesEffectPreference,               \
      effectToRemove)                                                                              \
    X(GET_SET_CANDYCRUSH_EFFECT, SUBTRACT_FROM_CANDYCRUSH_EFFECT, candyCrushEffectPreference,      \
      effectToRemove)                                                                              \
    X(GET_SET_CANDY_COTTON_EFFECT, SUBTRACT_FROM_CANDY_COTTON_EFFECT, cottonCandyEffectPreference, \
      effectToRemove)                                                                              \
    X(GET_SET_SLIM_CANDY_EFFECT, SUBTRACT_FROM_SLIM_CANDY_EFFECT, slimCandyEffectPreference,       \
      effectToRemove)                                                                              \
    X(GET_SET_SPIRAL_EFFECT, SUBTRACT_FROM_SPIRAL_EFFECT, spiralEffectPreference, effectToRemove)  \
    X(GET_SET_MONSTER_EFFECT, SUBTRACT_FROM_MONSTER_EFFECT, monsterEffectPreference,               \
      effectToRemove)                                                                              \
    X(GET_SET_CHOCOLATE_CANDY_EFFECT, SUBTRACT_FROM_CHOCOLATE_CANDY_EFFECT,                        \
      chocolateCandyEffectPreference, effectToRemove)                                              \
    X(GET_SET_SLIM_EFFECT, SUBTRACT_FROM_SLIM_EFFECT, slimeEffectPreference, effectToRemove)       \
    X(GET_SET_GALAXY_EFFECT, SUBTRACT_FROM_GLAXY_EFFECT, glaxyEffectPreference, effectToRemove)    \
    X(GET_SET_ROSES_EFFECT, SUBTRACT_FROM_ROSES_EFFECT, rosesEffectPreference, effectToRemove)     \
    X(GET_SET_LEAFS_EFFECT, SUBTRACT_FROM_LEAFES_EFFECT, leafsEffectPreference, effectToRemove)
