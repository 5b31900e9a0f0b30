/*
 * Runs the title's entrance as a chain in which each tween's completion starts the next step, and
 * the last one plays the cloud's own clip.
 */
#include "game/frontend/menu/MainMenuAnimation.h"

#include "engine/anim/Animation.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {
constexpr float kArriveSeconds = 0.5f;
constexpr float kPopScale = 1.1f, kPopSeconds = 0.3f;
}  // namespace

void MainMenuAnimation::cloudComeInScreen() {
    if (!cloudOfTitle || !cloudStopPos) return;
    // The callbacks run after this method has returned, so they hold their own reference to the
    // cloud instead of this component, and test it again before each step.
    eng::Ref<eng::GameObject> cloud = cloudOfTitle;
    eng::Tween::move(cloud->transform(), cloudStopPos->transform().position(), kArriveSeconds)
        .onComplete([cloud] {
            if (!cloud) return;
            eng::Tween::scale(cloud->transform(), kPopScale, kPopSeconds).onComplete([cloud] {
                if (!cloud) return;
                eng::Tween::scale(cloud->transform(), 1.0f, kPopSeconds).onComplete([cloud] {
                    if (auto* animation = cloud ? cloud->getComponent<eng::Animation>() : nullptr)
                        animation->play();
                });
            });
        });
}

}  // namespace game
