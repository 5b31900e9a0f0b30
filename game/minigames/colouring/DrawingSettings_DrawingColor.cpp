/*
 * Turns palette choices into the brush that the pictures share. Colour, width and colour mode are
 * static members of Drawable_DrawingColor, so a change made here applies to whichever picture is
 * shown next as well. Palette colours pass through setPaletteColour, which applies the see-through
 * amount and switches colour mode on; the erasers set their white directly and leave that mode as
 * it was.
 */
#include "game/minigames/colouring/DrawingSettings_DrawingColor.h"

#include "game/minigames/colouring/Drawable_DrawingColor.h"
#include "game/minigames/colouring/PaitingScene.h"

namespace game {
namespace {

// Maps 0 to 255 onto 0 to 1, so 73 becomes about 0.286. The alpha of 1 is replaced in
// setPaletteColour.
eng::Color of255(float r, float g, float b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

}  // namespace

void DrawingSettings_DrawingColor::SetMarkerColour(eng::Color new_color) {
    Drawable_DrawingColor::Pen_Colour = new_color;
}

void DrawingSettings_DrawingColor::SetMarkerWidth(int new_width) {
    Drawable_DrawingColor::Pen_Width = new_width;
}

// The cast drops the fraction: 7.9 becomes 7.
void DrawingSettings_DrawingColor::SetMarkerWidth(float new_width) {
    SetMarkerWidth(int(new_width));
}

// Stored for colours picked later and also applied to the colour in use.
void DrawingSettings_DrawingColor::SetTransparency(float amount) {
    Transparency = amount;
    Drawable_DrawingColor::Pen_Colour.a = amount;
}

void DrawingSettings_DrawingColor::IsColor(bool value) {
    Drawable_DrawingColor::isColor = value;
}

// Colour mode is off before the recount starts. Pictures already destroyed are skipped.
void DrawingSettings_DrawingColor::SetPattern(int) {
    Drawable_DrawingColor::isColor = false;
    for (const auto& drawable : drawables)
        if (drawable) drawable->countPixels();
}

// With Transparency at 0.5, red becomes (1, 0, 0, 0.5).
void DrawingSettings_DrawingColor::setPaletteColour(eng::Color colour) {
    colour.a = Transparency;
    SetMarkerColour(colour);
    Drawable_DrawingColor::isColor = true;
}

void DrawingSettings_DrawingColor::SetMarkerRed() {
    setPaletteColour({1.0f, 0.0f, 0.0f});
}
void DrawingSettings_DrawingColor::SetMarkerCgreen() {
    setPaletteColour({0.0f, 1.0f, 1.0f});
}
void DrawingSettings_DrawingColor::SetMarkerLightBlue() {
    setPaletteColour(of255(73, 138, 200));
}
void DrawingSettings_DrawingColor::SetMarkerGreen() {
    setPaletteColour({0.0f, 1.0f, 0.0f});
}
void DrawingSettings_DrawingColor::SetMarkerBlue() {
    setPaletteColour({0.0f, 0.0f, 1.0f});
}
void DrawingSettings_DrawingColor::SetMarkerpurple() {
    setPaletteColour(of255(161, 45, 238));
}
void DrawingSettings_DrawingColor::SetMarkerMagenta() {
    setPaletteColour({1.0f, 0.0f, 1.0f});
}
void DrawingSettings_DrawingColor::SetMarkerOrange() {
    setPaletteColour(of255(238, 44, 88));
}
void DrawingSettings_DrawingColor::SetMarkerLightOrange() {
    setPaletteColour(of255(238, 158, 44));
}
void DrawingSettings_DrawingColor::SetMarkeryellow() {
    setPaletteColour({1.0f, 0.92156863f, 0.015686275f});
}
void DrawingSettings_DrawingColor::SetMarkerskyblue() {
    setPaletteColour(of255(44, 232, 238));
}

// Full alpha whatever Transparency says. The width stays 16 until something else sets it, such as
// opening the pen panel.
void DrawingSettings_DrawingColor::SetEraser() {
    SetMarkerColour({1.0f, 1.0f, 1.0f, 1.0f});
    SetMarkerWidth(16);
    if (PaitingScene* scene = PaitingScene::instance.get()) scene->Stamp = false;
}

void DrawingSettings_DrawingColor::PartialSetEraser() {
    SetMarkerColour({1.0f, 1.0f, 1.0f, 1.0f});
}

}  // namespace game
