#pragma once
// What the wardrobe stores and reports for each slot: the worn flag and index keys of the
// selected unicorn, and the analytics category and item prefix of the slot's pieces.
#include <string>

#include "game/character/WardrobeCatalogue.h"
#include "game/core/Literal.h"

namespace game {

struct WardrobeSlotKeys {
    Literal flag;
    Literal index;
    const char* category;
    const char* itemPrefix;
};

/// The keys and analytics names of a slot.
const WardrobeSlotKeys& wardrobeSlotKeys(WardrobeSlot slot);
/// The slot named as the wardrobe layout names it ("Dress", "Wings"); false for another name.
bool wardrobeSlotNamed(const std::string& name, WardrobeSlot& slot);

}  // namespace game
