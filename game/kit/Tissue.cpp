/*
 * Hangs each new sheet under the place object, exactly on its spot and at full scale, starts its
 * turn to the lean and switches it on last.
 */
#include "game/kit/Tissue.h"

#include "engine/tween/Tween.h"

namespace game {

void Tissue::generateTissue() {
    if (tissue) tissue->setNativeSize();
    if (!tissuePaper || !position) return;
    eng::GameObject* paper = eng::GameObject::instantiate(*tissuePaper, &position->transform());
    if (!paper) return;
    paper->transform().setPosition(position->transform().position());
    paper->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    eng::Tween::localRotateZ(paper->transform(), tissueRotation, kTurnSeconds);
    paper->setActive(true);
}

}  // namespace game
