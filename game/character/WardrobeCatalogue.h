#pragma once
// The wardrobe's drawings, slot by slot, in the one order every room uses: the dress-up scene
// stores a piece's index in its slot's list, and every other room finds the piece at that index.
// Files are art/wardrobe/<prefix>_NN.svg (dress_00.svg ...); a drawing that is not there yet is
// logged once and shows as a placeholder, so the lists keep their length and order.
#include <array>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace game {

enum class WardrobeSlot { Dress, Shirt, Pant, Hairs, EyeBrows, Eyes, Glasses, Wings, Assesories };
inline constexpr int kWardrobeSlotCount = 9;

class WardrobeCatalogue {
  public:
    struct SlotFiles {
        WardrobeSlot slot;
        const char* prefix;  // art/wardrobe/<prefix>_00.svg
        int count;
    };
    static const std::array<SlotFiles, kWardrobeSlotCount>& slots();

    /// Loads every slot's drawings.
    static WardrobeCatalogue load();
    /// The drawings of a slot, by wardrobe index.
    const std::vector<eng::Sprite>& sprites(WardrobeSlot slot) const {
        return sprites_[static_cast<size_t>(slot)];
    }
    /// The file of one piece: "art/wardrobe/dress_03.svg".
    static std::string path(WardrobeSlot slot, int index);

    /// Where a piece hangs: its pivot (0..1, y up) and the point of the unicorn it is pinned to
    /// (its anchor plus its offset, in the unicorn's own canvas units, feet at the origin).
    struct Placement {
        eng::Vec2 pivot;
        eng::Vec2 pinnedAt;
    };
    /// The placement the catalogue gives a drawing, or null for one it does not list.
    static const Placement* placementOf(const std::string& spritePath);

  private:
    std::array<std::vector<eng::Sprite>, kWardrobeSlotCount> sprites_;
};

}  // namespace game
