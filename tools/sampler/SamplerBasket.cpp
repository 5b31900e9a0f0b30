/*
 * Counts the contacts of dragged toys and changes the basket's look only at the first touch and
 * the last release.
 */
#include "tools/sampler/SamplerBasket.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "tools/sampler/SamplerDragItem.h"

namespace sampler {
namespace {
const eng::Color kGlow = eng::Color::hex(0xFFF4C2);
}

void SamplerBasket::onCollisionEnter2D(eng::Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->getComponent<SamplerDragItem>()) return;
    // With one toy already touching, a second raises the count to 2 and starts no new glow or
    // punch.
    if (touching_++ > 0) return;
    if (auto* image = getComponent<eng::Image>()) eng::Tween::color(*image, kGlow, 0.15f);
    eng::Tween::punchScale(transform(), {0.08f, 0.08f, 0.0f}, 0.3f);
}

void SamplerBasket::onCollisionExit2D(eng::Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->getComponent<SamplerDragItem>()) return;
    // An exit without a counted enter leaves 0, so the count can't go negative.
    if (touching_ == 0 || --touching_ > 0) return;
    if (auto* image = getComponent<eng::Image>()) eng::Tween::color(*image, eng::Color{}, 0.15f);
}

eng::Vec3 SamplerBasket::dropPoint() const {
    return transform().transformPoint({0.0f, 40.0f, 0.0f});
}

}  // namespace sampler
