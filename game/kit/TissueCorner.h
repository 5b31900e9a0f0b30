#pragma once
// The tissue box and the bin a room's layout places ("Tissue Box" with its "Tissue Place" and
// "Tissue Paper" template; "Dustbin" with its "Dustbin Opening" and "Dustbin Inside"), wired the
// same way in every room: the box always holds a fresh paper, the bin swallows used ones.
// The layout's values give the paper's lean (tissueRotation) and the touch boxes (tissueBox,
// binBox).
#include <string>

#include "engine/render/Sprite.h"
#include "game/kit/RoomShell.h"

namespace game {

class Dustbin;
class TouchManager;

/// How a room's papers look and sound.
struct TissueLook {
    eng::Sprite holding, through;
    /// Sounds of assets/audio/sfx: picked up, wiping.
    std::string pickUpSound, cleanSound;
};

/// The box with its first paper in it; returns that paper.
eng::GameObject* buildTissueBox(const RoomShell& shell, const eng::Ref<TouchManager>& touchManager,
                                const TissueLook& look);
/// The bin, offered every released item through the manager's holders.
Dustbin* buildDustbin(GameManager& manager, const RoomShell& shell);

}  // namespace game
