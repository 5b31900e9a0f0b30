// The toys of the bedroom: the little door and the toy cupboard swing a frame at a time, the
// cupboard takes toys only while open, and the radio and the decorations switch on and off.
#include <algorithm>
#include <string>

#include "game/framework/holders/PlacementHolder.h"
#include "game/framework/touch/Touch_Drag.h"
#include "game/rooms/bedroom/DecorationPieces.h"
#include "game/rooms/bedroom/DoorOpen.h"
#include "game/rooms/bedroom/OpenRack.h"
#include "game/rooms/bedroom/Radio.h"
#include "tests/game/rooms/bedroom/BedroomFixture.h"

namespace game::test {
namespace bedroom_toys_test {

// Drives the bedroom's toys through real taps and drags and reads back what the scene shows. The
// door tests check the visible frame against the state flags and the stepping index; the cupboard
// is a door too, so it is tapped and read with the same helpers, and its shelves must follow it.
// The order matters in the toy test, where one drag is made twice with only the door's state
// changed between. The last test checks that a switch moves sound, motion and particles together,
// both ways.
class BedroomToysTest : public BedroomFixture {
  protected:
    // The frames shown, as a string of 0 and 1 from the closed frame to the open one.
    static std::string framesShown(const DoorOpen& door) {
        // A three-frame door reads "100" shut, "010" halfway and "001" open. Reading all the
        // frames also catches two shown at once, or none, which the index alone would miss.
        std::string shown;
        for (const auto& frame : door.frames) shown += frame->activeSelf() ? '1' : '0';
        return shown;
    }
    // The index names the frame on show, so the tap follows the swing. Tapping a fixed frame would
    // aim at a hidden object once the door had moved.
    void tapDoor(DoorOpen& door) { tap(*door.frames[size_t(door.count)]); }
    static constexpr float kFrame = DoorOpen::kFrameSeconds;
};

TEST_F(BedroomToysTest, ADoorOpensFrameByFrameAndATapHalfwayClosesFromTheOpenFrame) {
    openBedroom();
    DoorOpen& door = *object("Table Door").getComponent<DoorOpen>();
    ASSERT_EQ(door.frames.size(), 3u);
    EXPECT_EQ(framesShown(door), "100");
    tapDoor(door);
    EXPECT_EQ(framesShown(door), "010");
    EXPECT_TRUE(door.isOn);
    tapDoor(door);  // while it opens
    EXPECT_FALSE(door.isOn);
    // Closing counts down from index 2 and takes its first step at once, to index 1. The picture
    // is therefore still "010" although isOn has already flipped.
    EXPECT_EQ(framesShown(door), "010") << "down from the open frame, one frame at a time";
    EXPECT_EQ(door.count, 1);
    seconds(kFrame * 2 + 0.05f);
    EXPECT_EQ(framesShown(door), "100");
    EXPECT_FALSE(door.isOpen);

    tapDoor(door);
    seconds(kFrame * 2 + 0.05f);
    EXPECT_EQ(framesShown(door), "001");
    EXPECT_TRUE(door.isOpen);
}

TEST_F(BedroomToysTest, TheCupboardTakesToysOnlyWhileOpenAndOpensByItselfWithoutATap) {
    openBedroom();
    OpenRack& rack = *object("Cupboard Door").getComponent<OpenRack>();
    PlacementHolder& shelves = *rack.placementHolder;
    EXPECT_FALSE(shelves.isOpened);
    tapDoor(rack);
    seconds(kFrame * 3);
    EXPECT_TRUE(rack.isOpen);
    EXPECT_TRUE(shelves.isOpened);
    tapDoor(rack);
    seconds(kFrame * 3);
    EXPECT_FALSE(shelves.isOpened);

    // This way in opens the rack without setting isOn, so the flag says off while the door stands
    // open. The next tap flips it to on and therefore runs the opening, not the closing.
    rack.openRackFromOtherScript();
    seconds(kFrame * 3);
    EXPECT_TRUE(shelves.isOpened);
    EXPECT_FALSE(rack.isOn);
    tapDoor(rack);  // counts as opening again: it stays open
    seconds(kFrame * 3);
    EXPECT_TRUE(rack.isOn);
    EXPECT_TRUE(rack.isOpen);
    EXPECT_EQ(framesShown(rack), "001");
}

TEST_F(BedroomToysTest, TheBunnyGoesOnAShelfOfTheOpenCupboardOnly) {
    openBedroom();
    eng::GameObject& bunny = object("Bunny");
    // A stored toy is a child of a shelf, and the shelf is a child of the cupboard, so the
    // cupboard is two parents up. The parent is read afresh on each call.
    auto onAShelf = [&] {
        return bunny.transform().parent()->parent() == &object("Toy Cupboard").transform();
    };
    // Held a little above the finger, the bunny is let go over the cupboard's middle.
    const eng::Vec2 cupboard = eng::test::screenPointOf(object("Toy Cupboard"));
    const eng::Vec2 finger{cupboard.x, cupboard.y - Touch_Drag::kFingerOffsetPx};
    auto dragToCupboard = [&] {
        // The bunny's point is measured at every press, so the second drag finds it wherever the
        // refused drop left it.
        eng::test::press(*engine, eng::test::screenPointOf(bunny));
        eng::test::moveTo(*engine, {finger.x - 60.0f, finger.y});
        eng::test::moveTo(*engine, finger);
        frames(2);
        eng::test::release(*engine, finger);
        seconds(1.0f);
    };
    dragToCupboard();
    EXPECT_FALSE(onAShelf()) << "shut";

    tapDoor(*object("Cupboard Door").getComponent<OpenRack>());
    seconds(kFrame * 3);
    dragToCupboard();
    EXPECT_TRUE(onAShelf());
}

TEST_F(BedroomToysTest, TheRadioAndTheDecorationsSwitchOnAndOff) {
    openBedroom();
    Radio& radio = *object("Radio").getComponent<Radio>();
    tap("Radio");
    EXPECT_TRUE(radio.isOn);
    EXPECT_TRUE(radio.audioSource->isPlaying());
    EXPECT_TRUE(radio.ps->isEmitting());
    EXPECT_TRUE(radio.animationOfObject->isPlaying());
    tap("Radio");
    EXPECT_FALSE(radio.isOn);
    EXPECT_FALSE(radio.audioSource->isPlaying());
    EXPECT_FALSE(radio.ps->isEmitting());
    EXPECT_FALSE(radio.animationOfObject->isPlaying());

    for (const char* name : {"Mobile", "Teddy"}) {
        SCOPED_TRACE(name);
        DecorationPieces& toy = *object(name).getComponent<DecorationPieces>();
        ASSERT_FALSE(toy.animationNames.empty());
        tap(name);
        EXPECT_TRUE(toy.isOn);
        EXPECT_TRUE(toy.audioSource->isPlaying());
        EXPECT_TRUE(toy.decorationAnim->isPlaying());
        const std::string& dance = toy.decorationAnim->clipName();
        // Which of its dances a toy picks is left open; the clip playing only has to be one from
        // its own list.
        EXPECT_NE(std::find(toy.animationNames.begin(), toy.animationNames.end(), dance),
                  toy.animationNames.end());
        tap(name);
        EXPECT_FALSE(toy.isOn);
        EXPECT_FALSE(toy.audioSource->isPlaying());
        EXPECT_FALSE(toy.decorationAnim->isPlaying());
    }
}

}  // namespace bedroom_toys_test
}  // namespace game::test
