#include "game/character/WardrobeCatalogue.h"

#include <cstdio>
#include <string>

namespace game {

const std::array<WardrobeCatalogue::SlotFiles, kWardrobeSlotCount>& WardrobeCatalogue::slots() {
    static const std::array<SlotFiles, kWardrobeSlotCount> table = {{
        {WardrobeSlot::Dress, "dress", 15},
        {WardrobeSlot::Shirt, "shirt", 8},
        {WardrobeSlot::Pant, "pant", 8},
        {WardrobeSlot::Hairs, "hair", 10},
        {WardrobeSlot::EyeBrows, "brows", 8},
        {WardrobeSlot::Eyes, "eyes", 8},
        {WardrobeSlot::Glasses, "glasses", 8},
        {WardrobeSlot::Wings, "wings", 8},
        {WardrobeSlot::Assesories, "acc", 10},
    }};
    return table;
}

std::string WardrobeCatalogue::path(WardrobeSlot slot, int index) {
    char number[16];
    std::snprintf(number, sizeof number, "_%02d.svg", index);
    return std::string("art/wardrobe/") + slots()[static_cast<size_t>(slot)].prefix + number;
}

WardrobeCatalogue WardrobeCatalogue::load() {
    WardrobeCatalogue catalogue;
    for (const SlotFiles& files : slots()) {
        auto& list = catalogue.sprites_[static_cast<size_t>(files.slot)];
        for (int i = 0; i < files.count; ++i)
            list.push_back(eng::Sprite::load(path(files.slot, i)));
    }
    return catalogue;
}

}  // namespace game
