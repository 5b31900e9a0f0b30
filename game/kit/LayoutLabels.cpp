/*
 * Turns a layout's label rows into texts on the objects already placed, and keeps them by place
 * name so that at() can find them later.
 */
#include "game/kit/LayoutLabels.h"

#include "engine/layout/LayoutMiss.h"
#include "game/kit/UiParts.h"

namespace game {

LayoutLabels LayoutLabels::build(const eng::Layout& layout, const eng::LayoutObjects& objects) {
    LayoutLabels made;
    made.path_ = layout.path();
    for (const eng::LayoutRow& row : layout.kinds("label").rows) {
        eng::Transform* place = objects.transform(row.text("place"));
        // A row whose place was not built is skipped and the rest still get their labels.
        if (!place) continue;
        const eng::Vec3 box = row.point("box");
        eng::Text* text = ui::label(*place, {}, row.text("text"), row.number("size"),
                                    {box.x, box.y}, row.color("color"));
        text->outlineWidth = row.number("outline");
        text->outlineColor = row.color("outline_color");
        text->bold = row.flag("bold");
        // If two rows name the same place, both texts are made but at() returns the later one.
        made.labels_[row.text("place")] = text;
    }
    return made;
}

eng::Text* LayoutLabels::at(std::string_view place) const {
    // The map's transparent comparison lets the string_view be looked up without making a string.
    auto it = labels_.find(place);
    if (it != labels_.end()) return it->second;
    eng::noteLayoutMiss(path_ + ": no label on '" + std::string(place) + "'");
    return nullptr;
}

}  // namespace game
