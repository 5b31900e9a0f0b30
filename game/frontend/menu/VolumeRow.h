#pragma once
// A volume row of a layout's [[kinds.volume]]: its icon (crossed out at 0) and the track its
// slider runs on, with the fill and the knob. The main menu and the grown-ups' settings each
// build theirs from their own layout.
#include <functional>

#include "engine/layout/Layout.h"
#include "engine/render/Image.h"
#include "engine/ui/Slider.h"
#include "game/frontend/menu/MuteIcon.h"

namespace game {

struct VolumeRow {
    eng::Slider* slider;
    eng::Image* fill;
    MuteIcon* icon;

    /// Builds the row called name under panel; the slider runs from 0 to maxValue and calls
    /// changed when it moves.
    static VolumeRow build(const eng::Layout& layout, const char* name, eng::Transform& panel,
                           float maxValue, std::function<void()> changed);
};

}  // namespace game
