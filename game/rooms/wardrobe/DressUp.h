#pragma once
// One piece button of a wardrobe bar. A tap puts the piece on the unicorn (each slot's subclass
// says how and what it takes off), stores it for the selected unicorn, moves the bar's marker
// onto it and counts an application. A piece behind the video lock offers a video first: the
// video unlocks it for this visit and puts it on.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/character/WardrobeCatalogue.h"

namespace game {

class Character;
class CharacterSkinAssetManager;
class DressUpManager;

class DressUp : public eng::Component {
  public:
    eng::Ref<CharacterSkinAssetManager> assetManager;
    /// The lock shown on a piece that needs a video.
    eng::Ref<eng::GameObject> watchVideoIcon;
    /// What the unicorn wears.
    eng::Sprite asset;
    eng::Ref<eng::ParticleSystem> assetParticles;
    /// The piece's index in its bar and in its slot's sprite list.
    int assetNumber = 0;

    // Overridable steps, in the order the pieces know them.
    virtual void assignAsset();
    virtual void removeAsset();
    virtual void giveRewardWatchVideo();
    virtual void sendEvent();

    /// The piece's button: offers the video while locked, else assignAsset().
    void clickOnAsset();
    /// The video's first reward: the lock goes for this visit.
    void doUnlockAsset();
    void playSelectionSound();
    bool isLocked() const;

    WardrobeSlot slot() const { return slot_; }

  protected:
    explicit DressUp(WardrobeSlot slot) : slot_(slot) {}
    DressUpManager* manager() const;
    /// The scene's unicorn, or null.
    Character* unicorn() const;
    /// Stores the slot's worn flag of the selected unicorn.
    void storeWorn(int flag) const;
    /// Stores this piece as the slot's index of the selected unicorn.
    void storeIndex() const;

  private:
    WardrobeSlot slot_;
};

}  // namespace game
