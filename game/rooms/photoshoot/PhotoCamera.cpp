#include "game/rooms/photoshoot/PhotoCamera.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "game/framework/UiManager.h"
#include "game/rooms/photoshoot/PhotoAlbum.h"

namespace game {

void PhotoCamera::takePhoto() {
    if (taking_) return;
    taking_ = true;
    startRoutine(shoot());
}

eng::Routine PhotoCamera::shoot() {
    if (shutterSound) shutterSound->play();
    std::vector<eng::Ref<eng::GameObject>> hidden = hiddenInPhoto;
    if (uiManager) {
        hidden.push_back(uiManager->mainUI);
        hidden.push_back(uiManager->bannerBlack);
    }
    std::vector<std::pair<eng::Ref<eng::GameObject>, bool>> were;
    for (const auto& object : hidden)
        if (object) {
            were.emplace_back(object, object->activeSelf());
            object->setActive(false);
        }
    co_await eng::nextFrame();  // one frame drawn without them

    eng::Renderer* renderer = eng::Engine::get().subsystem<eng::Renderer>();
    // Drawn afresh for the photo: a headless run draws no frames of its own.
    lastPhoto_ = renderer ? PhotoAlbum::get().add([renderer](const std::string& file) {
        renderer->renderFrame();
        return renderer->saveScreenshot(file);
    })
                          : std::string();
    for (const auto& [object, active] : were)
        if (object) object->setActive(active);
    if (flash) flash->play();
    if (lastPhoto_.empty())
        eng::Platform::get().showToast(kCannotSave, eng::Platform::ToastLength::Long);
    if (uiManager) uiManager->giveStarsFromCameraScene();
    taking_ = false;
}

}  // namespace game
