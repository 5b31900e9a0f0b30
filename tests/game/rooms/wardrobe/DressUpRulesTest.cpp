// The wardrobe's rules as a child meets them: what a long dress does to pants, a shirt to a dress,
// a removal to eyes and brows, and how each unicorn keeps its own look.
#include "game/rooms/wardrobe/Dresses.h"
#include "tests/game/rooms/wardrobe/WardrobeFixture.h"

namespace game::test {
namespace dressup_rules_test {

namespace GC = GameConstants;

// The tests act through the base's choose and remove, then compare three views of one slot: the
// stored flag and index, the unicorn's image and the bar's marker. The lesson flags are written to
// the store before a test opens the room, so no lesson's hand gets involved. A test that calls
// restart has to write them again itself.
class DressUpRulesTest : public WardrobeFixture {
  protected:
    void SetUp() override {
        WardrobeFixture::SetUp();
        markLessonsDone();
    }
    bool pantsShown() { return unicorn().pent->gameObject().activeSelf(); }
};

// Each case wears pants first and then one dress. With dress 5 the pants flag goes from 1 to 0,
// their image is hidden and the marker moves to the remove button; with dress 2 the flag stays 1
// and the case ends there. The long cases go on to try blocked pants and then a shirt.
TEST_F(DressUpRulesTest, ALongDressTakesThePantsOffAndKeepsThemOffUntilAShortDressOrAShirt) {
    struct Case {
        int dress;
        bool long_;
    };
    for (Case c : {Case{0, true}, Case{1, true}, Case{5, true}, Case{13, true}, Case{14, true},
                   Case{2, false}, Case{12, false}}) {
        SCOPED_TRACE(c.dress);
        // A fresh start for each dress, so a pants block left by the dress before cannot leak into
        // the next case.
        restart();
        markLessonsDone();
        openWardrobe();
        // A tap on a locked piece leads to the video offer and puts nothing on, so the unlock has
        // to come before choose.
        piece(Slot::Dress, c.dress).doUnlockAsset();  // the video pieces, as if watched
        // The pants must really be on before the dress is chosen. Otherwise the later flag of 0
        // would say nothing about the dress, which is why these two checks stop the test.
        choose(Slot::Pant, 3);
        ASSERT_EQ(worn(Slot::Pant), 1);
        ASSERT_TRUE(pantsShown());

        choose(Slot::Dress, c.dress);
        EXPECT_EQ(Dresses::isLongDress(c.dress), c.long_);
        EXPECT_EQ(worn(Slot::Dress), 1);
        EXPECT_EQ(index(Slot::Dress), c.dress);
        EXPECT_EQ(worn(Slot::Pant), c.long_ ? 0 : 1);
        EXPECT_EQ(pantsShown(), !c.long_);
        EXPECT_EQ(markerOnRemove(Slot::Pant), c.long_);
        if (!c.long_) continue;

        // The counter is read after the dress has been counted, so any difference further down
        // could come only from the ignored pants tap.
        const int applied = wardrobe().dressSelectCounter;
        choose(Slot::Pant, 4);
        EXPECT_EQ(worn(Slot::Pant), 0) << "blocked pants do nothing";
        EXPECT_FALSE(pantsShown());
        EXPECT_TRUE(markerOnRemove(Slot::Pant));
        EXPECT_EQ(wardrobe().dressSelectCounter, applied) << "and are not counted";

        // The shirt lifts the block, and the same pants piece 4 that was ignored a moment ago now
        // goes on.
        choose(Slot::Shirt, 2);
        choose(Slot::Pant, 4);
        EXPECT_EQ(worn(Slot::Pant), 1) << "a shirt lets pants on again";
        EXPECT_TRUE(pantsShown());
    }
}

// The block outlives the dress that caused it: with dress 1 removed and its flag at 0, pants 2 are
// still refused. Choosing short dress 3 is what clears it here.
TEST_F(DressUpRulesTest, RemovingALongDressLeavesThePantsBlockedUntilAShortDress) {
    openWardrobe();
    choose(Slot::Dress, 1);
    remove(Slot::Dress);
    EXPECT_EQ(worn(Slot::Dress), 0);
    EXPECT_FALSE(unicorn().dress->gameObject().activeSelf());
    EXPECT_TRUE(markerOnRemove(Slot::Dress));
    choose(Slot::Pant, 2);
    EXPECT_EQ(worn(Slot::Pant), 0);

    choose(Slot::Dress, 3);
    choose(Slot::Pant, 2);
    EXPECT_EQ(worn(Slot::Pant), 1);
    EXPECT_TRUE(markerOn(Slot::Pant, 2));
}

// Flag and image part ways on purpose here. The shirt sets the dress flag to 0 at once, while the
// dress image stays active until the room is built again from the store.
TEST_F(DressUpRulesTest, AShirtTakesTheDressFlagButTheDressStaysOnUntilTheNextVisit) {
    openWardrobe();
    choose(Slot::Dress, 3);
    choose(Slot::Shirt, 1);
    EXPECT_EQ(worn(Slot::Dress), 0);
    // The index keeps the last piece even when the slot is not worn, so the flag alone tells
    // whether it is on.
    EXPECT_EQ(index(Slot::Dress), 3);
    EXPECT_TRUE(markerOnRemove(Slot::Dress));
    EXPECT_TRUE(markerOn(Slot::Shirt, 1));
    EXPECT_EQ(worn(Slot::Shirt), 1);
    EXPECT_TRUE(unicorn().dress->gameObject().activeSelf()) << "still on in this visit";
    EXPECT_TRUE(unicorn().shirt->gameObject().activeSelf());

    openWardrobe();  // the next visit shows what is stored
    EXPECT_FALSE(unicorn().dress->gameObject().activeSelf());
    EXPECT_TRUE(unicorn().shirt->gameObject().activeSelf());
    EXPECT_TRUE(markerOnRemove(Slot::Dress));
    EXPECT_TRUE(markerOn(Slot::Shirt, 1));
}

// The reverse of the shirt's rule, checked on the stored flag and the marker; the shirt's image is
// not looked at.
TEST_F(DressUpRulesTest, ADressTakesTheShirtsFlagAndItsMarker) {
    openWardrobe();
    choose(Slot::Shirt, 4);
    choose(Slot::Dress, 2);
    EXPECT_EQ(worn(Slot::Shirt), 0);
    EXPECT_TRUE(markerOnRemove(Slot::Shirt));
}

// Eyes and brows are swapped rather than hidden: a removal puts the first sprite back and leaves
// each image active, unlike a dress or glasses.
TEST_F(DressUpRulesTest, RemovedEyesAndBrowsAreTheUnicornsOwnAndTheIndexIsKept) {
    openWardrobe();
    // Nothing is stored yet, so the unicorn starts with its own eyes and brows.
    const std::string ownEyes = unicorn().eyes[0]->sprite.path();
    // Both paths have to be noted before any choice, as the sprites are replaced by it.
    const std::string ownBrows = unicorn().eyeBrows[0]->sprite.path();
    choose(Slot::Eyes, 3);
    choose(Slot::EyeBrows, 2);
    EXPECT_EQ(unicorn().eyes[0]->sprite.path(), piece(Slot::Eyes, 3).asset.path());
    // Piece 3 must differ from the unicorn's own eyes, or finding them back after the removal
    // would prove nothing.
    EXPECT_NE(unicorn().eyes[0]->sprite.path(), ownEyes);
    remove(Slot::Eyes);
    remove(Slot::EyeBrows);
    for (const auto& eye : unicorn().eyes) {
        EXPECT_EQ(eye->sprite.path(), ownEyes);
        EXPECT_TRUE(eye->gameObject().activeSelf());
    }
    for (const auto& brow : unicorn().eyeBrows) {
        EXPECT_EQ(brow->sprite.path(), ownBrows);
        EXPECT_TRUE(brow->gameObject().activeSelf());
    }
    EXPECT_EQ(worn(Slot::Eyes), 0);
    EXPECT_EQ(index(Slot::Eyes), 3);
    EXPECT_EQ(worn(Slot::EyeBrows), 0);
    EXPECT_EQ(index(Slot::EyeBrows), 2);
}

// Two looks are put in the store before the room opens, with unicorn 3 selected. Its bars must
// show hairs 4 and dress 5, while wings 2, stored for the default unicorn, must not appear on it.
TEST_F(DressUpRulesTest, EachUnicornKeepsItsOwnLookAndTheBarsShowIt) {
    constexpr int kOther = 3;
    wear(Slot::Hairs, 4, kOther);
    wear(Slot::Dress, 5, kOther);  // a long dress from an earlier visit
    wear(Slot::Wings, 2);          // the default unicorn's
    store.setInt(std::string(GC::selectedCharacterNumberIS), kOther);
    openWardrobe();
    EXPECT_TRUE(markerOn(Slot::Hairs, 4));
    EXPECT_TRUE(markerOn(Slot::Dress, 5));
    EXPECT_TRUE(markerOnRemove(Slot::Wings));
    EXPECT_FALSE(unicorn().wings[0]->gameObject().activeSelf());
    EXPECT_EQ(wardrobe().cusions->sprite, wardrobe().cusionSprites[kOther]);
    EXPECT_FALSE(wardrobe().canApplyPant()) << "the stored long dress still blocks pants";

    // A choice is written under the selected unicorn's keys, so the glasses flag is 1 for unicorn
    // 3 and still 0 for the default one.
    choose(Slot::Glasses, 2);
    EXPECT_EQ(worn(Slot::Glasses, kOther), 1);
    EXPECT_EQ(index(Slot::Glasses, kOther), 2);
    EXPECT_EQ(worn(Slot::Glasses), 0) << "the default unicorn's look is untouched";
    EXPECT_EQ(index(Slot::Wings), 2);
}

// One table serves the slots with a single image, reached through a pointer to a Character member.
// Wings are a list of images, so they are checked separately below. Pants can be in the table
// because no long dress is worn.
TEST_F(DressUpRulesTest, EveryPlainSlotIsStoredWornAndTakenOff) {
    struct Case {
        Slot slot;
        int n;
        eng::Ref<eng::Image> Character::*image;
    };
    openWardrobe();
    for (Case c :
         {Case{Slot::Hairs, 2, &Character::hairs}, Case{Slot::Glasses, 1, &Character::glasses},
          Case{Slot::Assesories, 3, &Character::assesories},
          Case{Slot::Pant, 1, &Character::pent}}) {
        SCOPED_TRACE(wardrobeSlotKeys(c.slot).category);
        choose(c.slot, c.n);
        // The reference is held across the removal, so the same image is seen active after the
        // choice and inactive after it.
        const eng::Image& image = *(unicorn().*c.image);
        EXPECT_EQ(worn(c.slot), 1);
        EXPECT_EQ(index(c.slot), c.n);
        EXPECT_TRUE(image.gameObject().activeSelf());
        EXPECT_EQ(image.sprite.path(), piece(c.slot, c.n).asset.path());
        EXPECT_TRUE(markerOn(c.slot, c.n));
        remove(c.slot);
        EXPECT_EQ(worn(c.slot), 0);
        EXPECT_FALSE(image.gameObject().activeSelf());
        EXPECT_TRUE(markerOnRemove(c.slot));
    }
    choose(Slot::Wings, 3);
    for (const auto& wing : unicorn().wings) EXPECT_TRUE(wing->gameObject().activeSelf());
    remove(Slot::Wings);
    for (const auto& wing : unicorn().wings) EXPECT_FALSE(wing->gameObject().activeSelf());
}

}  // namespace dressup_rules_test
}  // namespace game::test
