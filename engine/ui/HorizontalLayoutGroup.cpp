/*
 * Walks the children in sibling order and counts only active ones, so an inactive child leaves no
 * gap.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

namespace eng {

void HorizontalLayoutGroup::arrange() {
    Transform& row = transform();
    int cells = 0;
    for (int i = 0; i < row.childCount(); ++i) {
        Transform* child = row.child(i);
        if (!child->gameObject().activeSelf()) continue;
        // With the default sizes the centres fall at x = 75, 245 and 415.
        float x = left + cells * (cellWidth + spacing) + cellWidth * 0.5f;
        Vec3 p = child->localPosition();
        child->setLocalPosition({x, centreY, p.z});
        ++cells;
    }
    if (!scrollRect) return;
    // Three default cells give 450 + 40 = 490; an empty row gives 0.
    float length = std::max(0.0f, cells * cellWidth + std::max(0, cells - 1) * spacing);
    scrollRect->contentBounds = {left, centreY - rowHeight * 0.5f, length, rowHeight};
}

}  // namespace eng
