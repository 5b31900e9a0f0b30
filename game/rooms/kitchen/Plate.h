#pragma once
// A serving plate on the kitchen table. It holds the items of one kind at a time; its label
// counts them from two up ("3x"), and a plus sign shows while it is empty.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Text.h"

namespace game {

class Plate : public eng::Component {
  public:
    /// Where the plate's items stand.
    eng::Ref<eng::GameObject> ItemPosition;
    /// The items on the plate are its children.
    eng::Ref<eng::GameObject> ItemsParent;
    eng::Ref<eng::GameObject> plusSign;
    /// The plate holds a kind.
    bool isAquired = false;
    eng::Ref<eng::Text> numberOfItmsText;

    /// Puts an item on the plate, ready to be dragged.
    void giveItemToPlate(eng::GameObject& item);
    /// An item left the plate: the label follows, or the plate is free again when it is empty.
    void makePlateFree();
    /// The label reads how many items the plate has left.
    void setNumberOfItemsAvailable();

    /// Items on the plate, with the copies of their kind still waiting to be made.
    int itemsLeft() const;

  private:
    void showPlate(bool shown);
};

}  // namespace game
