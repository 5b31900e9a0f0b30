// Every wardrobe drawing is placed by the catalogue: its pivot and the point of the unicorn it
// is pinned to (anchor plus offset).
#include <gtest/gtest.h>

#include "game/character/WardrobeCatalogue.h"

namespace game {
namespace {

TEST(WardrobePlacementTest, EveryPieceHasAPlaceAndSidePiecesSitBesideTheirAnchor) {
    for (const auto& files : WardrobeCatalogue::slots())
        for (int i = 0; i < files.count; ++i)
            EXPECT_NE(WardrobeCatalogue::placementOf(WardrobeCatalogue::path(files.slot, i)),
                      nullptr)
                << WardrobeCatalogue::path(files.slot, i);
    const auto* bow = WardrobeCatalogue::placementOf("art/wardrobe/hair_00.svg");
    ASSERT_NE(bow, nullptr);
    EXPECT_FLOAT_EQ(bow->pinnedAt.x, 132.0f) << "head top (0, 720) plus (132, -12)";
    EXPECT_FLOAT_EQ(bow->pinnedAt.y, 708.0f);
    const auto* bag = WardrobeCatalogue::placementOf("art/wardrobe/acc_09.svg");
    ASSERT_NE(bag, nullptr);
    EXPECT_FLOAT_EQ(bag->pinnedAt.x, -100.0f) << "the left shoulder";
    EXPECT_EQ(WardrobeCatalogue::placementOf("art/wardrobe/nothing.svg"), nullptr);
}

}  // namespace
}  // namespace game
