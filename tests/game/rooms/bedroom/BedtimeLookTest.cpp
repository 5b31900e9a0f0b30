// In bed the unicorn takes off its accessory, glasses and hair piece; the stored look keeps them,
// so the next room shows them again, and the rest of its outfit stays on in bed.
#include "game/rooms/kitchen/KitchenScene.h"
#include "tests/game/rooms/bedroom/BedroomFixture.h"

namespace game::test {
namespace bedroom_look_test {

class BedtimeLookTest : public BedroomFixture {
  protected:
    void wear(Literal flag, Literal index, int piece) {
        store.setInt(GC::wardrobeKey(flag, GC::defaultCharacterNumber), 1);
        store.setInt(GC::wardrobeKey(index, GC::defaultCharacterNumber), piece);
    }
    static bool shown(const Character::ImageRef& image) {
        return image && image->gameObject().activeInHierarchy();
    }
};

TEST_F(BedtimeLookTest, OnlyTheBedroomTakesOffAccessoryGlassesAndHair) {
    wear(GC::IsSelectedCharacterGlasses, GC::selectedCharacterGlassesIs, 1);
    wear(GC::IsSelectedCharacterHairs, GC::selectedCharacterHairsIs, 1);
    wear(GC::IsSelectedCharacterAssesories, GC::selectedCharacterAssesoriesIs, 1);
    wear(GC::IsSelectedCharacterShirt, GC::selectedCharacterShirtIs, 1);
    openBedroom();
    Character& inBed = unicorn();
    EXPECT_FALSE(shown(inBed.glasses));
    EXPECT_FALSE(shown(inBed.hairs));
    EXPECT_FALSE(shown(inBed.assesories));
    EXPECT_TRUE(shown(inBed.shirt)) << "pyjamas are the rest of the outfit";
    EXPECT_EQ(state(), GC::IdleAnim);
    EXPECT_EQ(
        store.getInt(GC::wardrobeKey(GC::IsSelectedCharacterGlasses, GC::defaultCharacterNumber)),
        1);

    engine->scenes().registerScene(std::string(GC::Kitchen_SN), buildKitchenScene);
    openScene(std::string(GC::Kitchen_SN));
    Character& awake =
        *scene().find("Game Manager")->getComponent<GameManager>()->selectedCharacter.get();
    EXPECT_TRUE(shown(awake.glasses));
    EXPECT_TRUE(shown(awake.hairs));
    EXPECT_TRUE(shown(awake.assesories));
}

}  // namespace bedroom_look_test
}  // namespace game::test
