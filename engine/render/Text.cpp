/*
 * Hands its words to the renderer with the object's transform; empty text draws nothing.
 */
#include "engine/render/Text.h"

#include "engine/render/Renderer.h"

namespace eng {

void Text::draw(Renderer& renderer) {
    if (text.empty()) return;
    renderer.drawText(text, style(), renderer.objectToWorld(*this), localRect());
}

}  // namespace eng
