#pragma once
// Lays its active children in a row from the left, one cell each in sibling order, centred on
// the row's height. A shelf or basket whose items come and go keeps itself tidy this way: a new
// item or a moved sibling index takes its place in the next frame. With a scroll view set, the
// view's content bounds follow the row's length.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {

class ScrollRect;

class HorizontalLayoutGroup : public Component {
  public:
    /// Width of one cell and the gap between cells, in local units (canvas units).
    float cellWidth = 150.0f;
    float spacing = 20.0f;
    /// Local x of the first cell's left edge, and the local y of the row's centre line.
    float left = 0.0f;
    float centreY = 0.0f;
    /// Optional: the scroll view whose content this row is.
    Ref<ScrollRect> scrollRect;
    /// Height of the content bounds given to the scroll view (local units).
    float rowHeight = 200.0f;

    /// Places the children now (also done after every frame's updates).
    void arrange();
    void lateUpdate() override { arrange(); }
};

}  // namespace eng
