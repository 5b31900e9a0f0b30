#pragma once
// A row that scrolls sideways under the finger (a shop's entries, the shelf, the unicorns to
// choose from, a wide room): a viewport that clips and takes the drags between items, the content
// that moves, an optional bar that carries the row's position, and arrows beside it. The places
// and sizes come from the room's layout; this only wires them.
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace game {

class TouchManager;

struct ScrollingRow {
    eng::ScrollRect* scroll = nullptr;
    eng::GameObject* viewport = nullptr;
    eng::GameObject* content = nullptr;
    eng::Scrollbar* bar = nullptr;
};

/// Makes viewport (an object with an image the size of the view) a sideways scroll view over
/// content, clipped to the image; contentBounds is the rectangle the items fill, in the
/// content's units (absent: a layout group on the content sets it). The scroll view lives on `on`
/// (null: the viewport).
ScrollingRow makeScrollingRow(eng::GameObject& viewport, eng::GameObject& content,
                              std::optional<eng::Rect> contentBounds = {},
                              eng::GameObject* on = nullptr);
/// Gives the row a bar: track is the bar's image and grip its handle's; the grip's length is the
/// share of the row in view.
eng::Scrollbar* addScrollbar(ScrollingRow& row, eng::Image& track, eng::Image& grip,
                             float shareInView);
/// Press-and-hold arrows on two images: while held, each moves the bar towards its end, with
/// stepSound at every step.
void addHoldArrows(const ScrollingRow& row, eng::Image& left, eng::Image& right,
                   TouchManager* touches, const eng::AudioClip& stepSound = {});

}  // namespace game
