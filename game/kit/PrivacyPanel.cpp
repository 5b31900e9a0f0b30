/*
 * Builds the panel and its labels from the layout, and makes both buttons with empty handlers, so
 * that neither does anything until a scene binds it.
 */
#include "game/kit/PrivacyPanel.h"

#include "engine/layout/Layout.h"
#include "game/kit/LayoutLabels.h"
#include "game/kit/UiParts.h"

namespace game {

PrivacyPanel PrivacyPanel::build(eng::Transform& parent) {
    const eng::Layout layout = eng::Layout::load("art/splash/layout_privacy.toml");
    const eng::LayoutObjects objects = layout.build(parent);
    LayoutLabels::build(layout, objects);
    return {objects.object("Privacy Backdrop"), ui::button(objects.image("Accept"), {}),
            ui::button(objects.image("Privacy Policy Link"), {})};
}

}  // namespace game
