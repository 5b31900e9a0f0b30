#pragma once
// The living room's daily reward, built from one place: the icon, the dialog with a row of seven
// eggs, the big egg with its crack frames and shell pieces, each day's gift with its stars and
// claim control, the light rays, the sparkles and the sounds. Where they stand is
// art/daily/layout.toml.
#include "engine/core/GameObject.h"

namespace game {

class DailyRewardHandler;
class UiManager;

/// Builds the daily reward's layout under root (an object of the room's content on its canvas,
/// centred on the screen), gives root the handler and wires it to the room's HUD. The room's
/// manager calls checkIsRewardReadyForGiven() on the handler returned, once all tutorials have
/// run.
DailyRewardHandler* buildDailyReward(eng::GameObject& root, UiManager& hud);

}  // namespace game
