#pragma once
// The photo shoot's camera. The capture button takes a photo of the scene as the child sees it
// without the HUD and the shoot's own buttons: the shutter clicks, the picture goes into the
// album, the screen flashes and the visit's stars are paid. A photo that cannot be kept (a full
// disk, an album that cannot be written) says so in a toast and loses nothing else.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

namespace game {

class UiManager;

class PhotoCamera : public eng::Component {
  public:
    static constexpr const char* kCannotSave = "The photo could not be saved.";
    /// From the flash to the photo kept and the stars paid.
    static constexpr float kKeepingSeconds = 0.5f;

    eng::Ref<UiManager> uiManager;
    /// What the photo leaves out besides the HUD: the shoot's buttons and its focus frame.
    std::vector<eng::Ref<eng::GameObject>> hiddenInPhoto;
    eng::Ref<eng::AudioSource> shutterSound;
    /// The white flash over the screen.
    eng::Ref<eng::Animation> flash;

    /// The capture button; a tap while a photo is being taken does nothing.
    void takePhoto();
    bool isTaking() const { return taking_; }
    /// The last photo kept in this visit, or empty.
    const std::string& lastPhoto() const { return lastPhoto_; }

  private:
    eng::Routine shoot();

    bool taking_ = false;
    std::string lastPhoto_;
};

}  // namespace game
