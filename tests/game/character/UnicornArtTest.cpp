/*
 * Checks the tables a unicorn is dressed from: the colours of each character number and the art
 * paths of each wardrobe slot. The palette tests run both the game's own file and a small damaged
 * text through PaletteTable, with a log capture opened first so that each reported line is seen.
 * The wardrobe test compares the loaded sprites with the paths the catalogue works out for the
 * same slot and index.
 */
#include <gtest/gtest.h>

#include "game/character/PaletteTable.h"
#include "game/character/WardrobeCatalogue.h"
#include "support/LogCapture.h"

namespace game {
namespace {

TEST(PaletteTableTest, TheGamesPalettesGiveTwelveUnicornsEveryColour) {
    eng::test::LogCapture log;
    PaletteTable palettes = PaletteTable::load();
    ASSERT_EQ(palettes.size(), 12);
    for (int n = 0; n < 12; ++n)
        for (const char* token :
             {"coat", "coatShade", "mane", "maneShade", "mane2", "mane3", "horn", "hoof"})
            EXPECT_EQ(palettes.tokens(n).count(token), 1u) << n << " " << token;
    EXPECT_EQ(palettes.tokens(8).at("coat"), "#FFF7FB");
    EXPECT_EQ(log.lines.size(), 0u) << log.all();
}

TEST(PaletteTableTest, UnreadableLinesAreSkippedWithTheirLineNumbers) {
    eng::test::LogCapture log;
    PaletteTable palettes = PaletteTable::parse(
        "# colours of the test unicorns\n"
        "0 coat=#FFFFFF mane=#FF8FB8\n"
        "seven coat=#000000\n"
        "\n"
        "2 coat=#CDB8FF =#123456\n"
        "3\n"
        "4 coat=#D6F0FF\n",
        "test.txt");
    // Size is the highest character number read plus one, not the number of good lines: only 0 and
    // 4 are taken, which gives 5.
    EXPECT_EQ(palettes.size(), 5);
    EXPECT_EQ(palettes.tokens(4).at("coat"), "#D6F0FF");
    EXPECT_EQ(log.count("test.txt:3:"), 1);
    // One bad pair drops its whole line, even though the coat before it is well formed.
    EXPECT_EQ(log.count("test.txt:5:"), 1);
    EXPECT_EQ(log.count("test.txt:6:"), 1);
    // Characters the file skipped borrow the first palette rather than staying uncoloured.
    EXPECT_EQ(palettes.tokens(2).at("coat"), "#FFFFFF");
    // A number past the size of 5 falls back in the same way.
    EXPECT_EQ(palettes.tokens(11).at("coat"), "#FFFFFF");
    EXPECT_TRUE(PaletteTable::load("art/unicorn/no-such-palettes.txt").tokens(0).empty());
}

TEST(WardrobeCatalogueTest, EverySlotKeepsItsLengthAndOrderWhateverArtHasLanded) {
    struct Case {
        WardrobeSlot slot;
        size_t count;
        const char* first;
    };
    const Case cases[] = {
        {WardrobeSlot::Dress, 15, "art/wardrobe/dress_00.svg"},
        {WardrobeSlot::Shirt, 8, "art/wardrobe/shirt_00.svg"},
        {WardrobeSlot::Pant, 8, "art/wardrobe/pant_00.svg"},
        {WardrobeSlot::Hairs, 10, "art/wardrobe/hair_00.svg"},
        {WardrobeSlot::EyeBrows, 8, "art/wardrobe/brows_00.svg"},
        {WardrobeSlot::Eyes, 8, "art/wardrobe/eyes_00.svg"},
        {WardrobeSlot::Glasses, 8, "art/wardrobe/glasses_00.svg"},
        {WardrobeSlot::Wings, 8, "art/wardrobe/wings_00.svg"},
        {WardrobeSlot::Assesories, 10, "art/wardrobe/acc_00.svg"},
    };
    WardrobeCatalogue catalogue = WardrobeCatalogue::load();
    for (const Case& k : cases) {
        const auto& sprites = catalogue.sprites(k.slot);
        // Stops the test on a wrong length, since front() on an empty list is undefined.
        ASSERT_EQ(sprites.size(), k.count) << k.first;
        EXPECT_EQ(sprites.front().path(), k.first);
        for (size_t i = 0; i < sprites.size(); ++i)
            EXPECT_EQ(sprites[i].path(), WardrobeCatalogue::path(k.slot, int(i)));
    }
    EXPECT_EQ(WardrobeCatalogue::path(WardrobeSlot::Dress, 14), "art/wardrobe/dress_14.svg");
}

}  // namespace
}  // namespace game
