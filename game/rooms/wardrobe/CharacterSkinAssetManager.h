#pragma once
// One bar of the wardrobe: its piece buttons (the piece of number i at index i), its remove
// button, and the marker that shows what the unicorn wears from this bar (on the remove button
// when nothing). Each slot's bar is a subclass that knows its stored keys; the dress and shirt
// bars also reach the bars they take pieces off.
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/character/WardrobeCatalogue.h"

namespace game {

class DressUp;
class DressUpManager;

class CharacterSkinAssetManager : public eng::Component {
  public:
    eng::Ref<DressUpManager> gameManager;
    std::vector<eng::Ref<DressUp>> assets;
    /// The selection marker.
    eng::Ref<eng::GameObject> indication;
    eng::Ref<eng::GameObject> removeButton;
    /// The bar's slide-in.
    eng::Ref<eng::Animation> animationOfScroll;
    bool isAssetSelected = false;
    int selectedAssetNumber = 0;

    // Overridable steps, in the order the bars know them.
    /// Puts the marker where the stored look says.
    virtual void updateAssets() {}
    virtual void removeDress() {}
    virtual void removeShirt() {}
    virtual void removePents() {}

    /// Reports the piece the marker is on, if any, to analytics.
    void sendEventOfSelections();
    /// Moves the marker onto positionOfIndication; it marks assetNumber when assetSelected.
    void setIndication(eng::Transform& positionOfIndication, int assetNumber, bool assetSelected);
    bool canApplyPant() const;
    void pantCantApplay();
    void pantCanApplay();

  protected:
    /// updateAssets of the bar of a slot.
    void updateAssetsOf(WardrobeSlot slot);
};

}  // namespace game
