/*
 * Ties each wardrobe slot to its layout name, stored keys and analytics words in one constant
 * table. Lookup by slot uses the enum value as the row index, and lookup by name walks the same
 * rows and turns the matching index back into a slot. Both directions therefore depend on the rows
 * standing in enum order.
 */
#include "game/rooms/wardrobe/WardrobeSlotKeys.h"

#include <array>

#include "game/core/GameConstants.h"

namespace game {
namespace {

namespace GC = GameConstants;

struct NamedSlot {
    // Compared exactly, case included, so it must match the layout's spelling.
    const char* name;
    WardrobeSlotKeys keys;
};

// In the order of WardrobeSlot.
const std::array<NamedSlot, kWardrobeSlotCount> kSlots = {{
    {"Dress",
     {GC::IsSelectedCharacterDress, GC::selectedCharacterDressIs, "DRESSES", "DRESS_SELECTED_"}},
    {"Shirt",
     {GC::IsSelectedCharacterShirt, GC::selectedCharacterShirtIs, "SHIRTS", "SHIRT_SELECTED_"}},
    {"Pant", {GC::IsSelectedCharacterPant, GC::selectedCharacterPantIs, "PENTS", "PENT_SELECTED_"}},
    {"Hairs",
     {GC::IsSelectedCharacterHairs, GC::selectedCharacterHairsIs, "HAIRS", "HAIRS_SELECTED_"}},
    {"EyeBrows",
     {GC::IsSelectedCharacterEyeBrows, GC::selectedCharacterEyeBrowsIs, "EYE_BROWS",
      "EYE_BROWS_SELECTED_"}},
    {"Eyes", {GC::IsSelectedCharacterEyes, GC::selectedCharacterEyesIs, "EYES", "EYES_SELECTED_"}},
    {"Glasses",
     {GC::IsSelectedCharacterGlasses, GC::selectedCharacterGlassesIs, "GLASSES",
      "GLASSES_SELECTED_"}},
    {"Wings",
     {GC::IsSelectedCharacterWings, GC::selectedCharacterWingsIs, "WINGS", "WING_SELECTED_"}},
    {"Assesories",
     {GC::IsSelectedCharacterAssesories, GC::selectedCharacterAssesoriesIs, "ASSESORIES",
      "ASSESORIES_SELECTED_"}},
}};

}  // namespace

const WardrobeSlotKeys& wardrobeSlotKeys(WardrobeSlot slot) {
    return kSlots[static_cast<size_t>(slot)].keys;
}

bool wardrobeSlotNamed(const std::string& name, WardrobeSlot& slot) {
    for (size_t i = 0; i < kSlots.size(); ++i)
        if (name == kSlots[i].name) {
            // Written only on a match: "Shirt" gives row 1, while an unknown name leaves the
            // caller's value as it was.
            slot = static_cast<WardrobeSlot>(i);
            return true;
        }
    return false;
}

}  // namespace game
