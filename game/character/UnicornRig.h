#pragma once
// Puts a unicorn together from its drawings (art/unicorn/, laid out as RIG.md says) with the
// image of every wardrobe slot in its place, its animator with a clip for every "Unicorn State"
// id, the key-frame events bound to the unicorn's operations, its tears, its voice, the thinking
// bubble over it, and the dirt spots and bees a neglected unicorn shows.
//   UnicornRig rig = buildUnicorn(room->transform(), {0, -430, 0});
//   rig.attachTo(*manager);  // the manager paints it and fills every character's sprites
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Image.h"
#include "game/character/Character.h"

namespace game {

class GameManager;
class UiManager;

/// Unicorns there are to choose from; each has a palette line.
inline constexpr int kCharacterCount = 12;

struct UnicornRig {
    using ImageRef = eng::Ref<eng::Image>;

    eng::GameObject* root = nullptr;
    Character* character = nullptr;
    // The images the scene manager paints with the selected character's body sprites.
    std::vector<ImageRef> legImages, eyesBGImages, armImages, handImages, faceImages;
    ImageRef bodyImage, hornImage, faceBackImage;
    std::vector<ImageRef> dirt;
    eng::Ref<eng::ParticleSystem> bees;

    /// Makes this the manager's unicorn: its body images, dirt and bees, and every character's
    /// body and wardrobe sprites.
    void attachTo(GameManager& manager) const;
};

/// The object tree of a unicorn whose feet stand at `at` (canvas units) under parent, painted as
/// characterNumber; the unicorn component is not on it yet.
UnicornRig buildUnicornTree(eng::Transform& parent, eng::Vec3 at, const std::string& name,
                            int characterNumber);
/// Fills the unicorn component of a built tree: its images, sprites, sounds, animation lists,
/// animator and key-frame events.
void setUpUnicorn(UnicornRig& rig, int characterNumber);

/// A whole unicorn of class C (Character or a room's own), painted as characterNumber.
template <class C = Character>
UnicornRig buildUnicorn(eng::Transform& parent, eng::Vec3 at, const std::string& name = "Character",
                        int characterNumber = 8) {
    UnicornRig rig = buildUnicornTree(parent, at, name, characterNumber);
    rig.character = rig.root->addComponent<C>();
    setUpUnicorn(rig, characterNumber);
    return rig;
}

/// Gives a scene manager the body sprites of all characters and the wardrobe's sprites.
void fillCharacterSprites(GameManager& manager);

/// Builds a room's unicorn: buildUnicorn of Character or of the room's own unicorn class.
using UnicornBuilder = UnicornRig (*)(eng::Transform& parent, eng::Vec3 at, const std::string& name,
                                      int characterNumber);

}  // namespace game
