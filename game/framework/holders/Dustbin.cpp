/*
 * A moving paper's contact opens the lid and raises isTriggerd; its departure reverses both. A
 * released paper comes in through placeItemOnHolder, which locks it against dragging and hands it
 * to the swallow routine. That routine closes the lid and destroys the paper at the end.
 */
#include "game/framework/holders/Dustbin.h"

#include <SDL.h>

#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConstants.h"
#include "game/kit/Paper.h"

namespace game {

namespace {

bool movingPaper(const eng::Collision2D& c) {
    auto* paper = c.gameObject ? c.gameObject->getComponent<Paper>() : nullptr;
    return paper && paper->isMoving;
}

}  // namespace

void Dustbin::setLid(int state) {
    // Without an assigned animator, the one on the bin itself is used.
    eng::Animator* lid = animator ? animator.get() : getComponent<eng::Animator>();
    if (lid) lid->setInteger(std::string(GameConstants::dustbinState), state);
}

void Dustbin::onCollisionEnter2D(eng::Collision2D& collision) {
    if (!movingPaper(collision)) return;
    setLid(GameConstants::dustbinOpen);
    isTriggerd = true;
}

void Dustbin::onCollisionStay2D(eng::Collision2D& collision) {
    // Contact that began before the paper was moving still opens the lid.
    onCollisionEnter2D(collision);
}

void Dustbin::onCollisionExit2D(eng::Collision2D& collision) {
    // A paper that is no longer moving leaves the lid alone, so the swallow can close it in its
    // own time.
    if (!movingPaper(collision)) return;
    setLid(GameConstants::dustbinClose);
    isTriggerd = false;
}

void Dustbin::placeItemOnHolder(eng::GameObject& item) {
    isTriggerd = false;
    if (audioSource) audioSource->play();
    if (position.size() < 2 || !position[0] || !position[1]) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "bin '%s' has no opening: '%s' is destroyed",
                    gameObject().name().c_str(), item.name().c_str());
        setLid(GameConstants::dustbinClose);
        eng::GameObject::destroy(&item);
        return;
    }
    // Once it is going in, the paper cannot be taken out again.
    if (auto* drag = item.getComponent<Touch_Drag>()) drag->isDragable = false;
    item.transform().setParent(&position[0]->transform(), true);
    startRoutine(swallow(eng::Ref<eng::GameObject>(&item)));
}

eng::Routine Dustbin::swallow(eng::Ref<eng::GameObject> item) {
    eng::Tween::move(item->transform(), position[0]->transform().position(), kDropSeconds);
    co_await eng::waitSeconds(kDropSeconds);
    // The paper or the inside marker may have gone during the wait, so both are checked again.
    if (!item || !position[1]) co_return;
    eng::Tween::move(item->transform(), position[1]->transform().position(), kShrinkSeconds);
    eng::Tween::scale(item->transform(), {0.0f, 0.0f, 0.0f}, kShrinkSeconds);
    if (ps) ps->play();
    // The shrink takes 0.3 of these 0.5 seconds, so the paper has vanished 0.2 seconds before the
    // lid closes; the whole swallow lasts 0.8.
    co_await eng::waitSeconds(kCloseAfterSeconds);
    setLid(GameConstants::dustbinClose);
    if (item) eng::GameObject::destroy(item.get());
}

}  // namespace game
