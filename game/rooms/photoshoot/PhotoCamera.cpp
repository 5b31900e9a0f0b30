#include "game/rooms/photoshoot/PhotoCamera.h"

#include <SDL_image.h>

#include <future>
#include <mutex>
#include <utility>

#include "engine/core/BackgroundTask.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "game/framework/UiManager.h"
#include "game/rooms/photoshoot/PhotoAlbum.h"

namespace game {
namespace {

// The photo into the album, and the shot freed; one photo at a time, so each gets its own number.
std::string keep(SDL_Surface* shot) {
    static std::mutex oneAtATime;
    std::lock_guard<std::mutex> lock(oneAtATime);
    const std::string photo = shot ? PhotoAlbum::get().add([shot](const std::string& file) {
        const bool saved = IMG_SavePNG(shot, file.c_str()) == 0;
        if (!saved)
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "cannot write the photo '%s': %s",
                         file.c_str(), SDL_GetError());
        return saved;
    })
                                   : std::string();
    SDL_FreeSurface(shot);
    return photo;
}

}  // namespace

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
    if (renderer) renderer->renderFrame();
    SDL_Surface* shot = renderer ? renderer->captureFrame() : nullptr;
    for (const auto& [object, active] : were)
        if (object) object->setActive(active);
    if (flash) flash->play();
    // Packing a photo into a PNG takes longer than a frame, so it is kept beside the play; the
    // stars wait a fixed moment for it, the same number of frames on any machine.
    std::future<std::string> keeping =
        eng::runInBackground<std::string>("photo keeper", [shot] { return keep(shot); });
    co_await eng::waitSeconds(kKeepingSeconds);
    lastPhoto_ = keeping.get();
    if (lastPhoto_.empty())
        eng::Platform::get().showToast(kCannotSave, eng::Platform::ToastLength::Long);
    if (uiManager) uiManager->giveStarsFromCameraScene();
    taking_ = false;
}

}  // namespace game
