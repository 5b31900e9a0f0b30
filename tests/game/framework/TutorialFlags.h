#pragma once
// A player past the first play, for room tests: every room's first-time tutorial has run.
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "game/core/GameConstants.h"

namespace game::test {

inline void markAllTutorialsRun(eng::PreferenceStore& store) {
    namespace C = GameConstants;
    for (Literal flag : {C::isFirstTimeLivingRoomTutorialRun, C::isFirstTimeKitchenTutorialRun,
                         C::isFirstTimeSleepTutorialRun, C::isFirstTimeToiletTutorialRun,
                         C::isFirstTimeHandWashTutorialRun, C::isFirstTimePlayAreaTutorialRun,
                         C::isFirstTimeMedicalTutorialRun, C::isFirstTimeDressupTutorialRun,
                         C::isAllTutorialRun})
        store.setInt(std::string(flag), 1);
}

}  // namespace game::test
