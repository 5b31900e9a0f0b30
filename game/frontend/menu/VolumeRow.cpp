/*
 * Builds one labelled volume control from the layout: an icon beside a track that carries the fill
 * bar and the knob. The caller gets the slider, the bar and the icon back and has to update the
 * last two itself, as the slider only reports that it moved.
 */
#include "game/frontend/menu/VolumeRow.h"

#include <string>

#include "game/kit/UiParts.h"

namespace game {

VolumeRow VolumeRow::build(const eng::Layout& layout, const char* name, eng::Transform& panel,
                           float maxValue, std::function<void()> changed) {
    const std::string art = layout.art();
    const eng::LayoutRow* kind = nullptr;
    // The row is picked by name; without a match the control is still built, at the origin.
    for (const eng::LayoutRow& row : layout.kinds("volume").rows)
        if (row.text("name") == name) kind = &row;
    eng::GameObject* row = ui::child(name, panel, kind ? kind->point("at") : eng::Vec3{});
    // The icon's crossed-out twin is named after it, ending in "_muted".
    const std::string icon = art + (kind ? kind->text("icon") : "");
    auto* mute = ui::picture("Icon", row->transform(), layout.pointValue("volumeIconAt"), icon)
                     ->gameObject()
                     .addComponent<MuteIcon>();
    mute->heard = eng::Sprite::load(icon);
    // Cuts the four characters of the extension, so "speaker.svg" becomes "speaker_muted.svg";
    // icon names must therefore end in ".svg".
    mute->muted = eng::Sprite::load(icon.substr(0, icon.size() - 4) + "_muted.svg");
    eng::Image* track = ui::picture("Track", row->transform(), layout.pointValue("volumeTrackAt"),
                                    art + layout.textValue("volumeTrack"), true);
    eng::Image* fill =
        ui::picture("Fill", track->transform(), {}, art + (kind ? kind->text("fill") : ""));
    fill->fillMethod = eng::Image::FillMethod::Horizontal;
    eng::Image* knob =
        ui::picture("Knob", track->transform(), {}, art + layout.textValue("volumeKnob"));
    auto* slider = track->gameObject().addComponent<eng::Slider>();
    slider->handle = &knob->gameObject();
    slider->setRange(0.0f, maxValue);
    // The new value is dropped, so the handler reads it from the slider. It must hold a function,
    // since calling an empty one throws.
    slider->onValueChanged.addListener([changed](float) { changed(); });
    return {slider, fill, mute};
}

}  // namespace game
