// The rest of the playroom: toys let go away from the unicorn, what each toy sends, the locked
// doors to the mini-games, the first visit's hand, the robot and the shelf toys.
#include "engine/anim/Animation.h"
#include "tests/game/rooms/playarea/PlayAreaFixture.h"

namespace game::test {
namespace playarea_room_test {

// Checks what surrounds playing in the playroom: returning toys, sent events, doors, the first
// visit's hand, and the robot and shelf toys. What the store holds when the room opens decides
// whether it is locked, teaching or free, so each test fills the store before opening the room.
// Tests that compare several starting states call restart() between them and then set the store up
// again.
class PlayRoomTest : public PlayAreaFixture {
  protected:
    // The base must run first, since it registers the game's own scenes. Empty scenes then fill in
    // for mini-games not yet registered, so the doors have somewhere to lead.
    void SetUp() override {
        PlayAreaFixture::SetUp();
        for (Literal game : {GC::Alphabet_MG_SN, GC::Drawing_MG_SN})
            if (!engine->scenes().hasScene(std::string(game)))
                engine->scenes().registerScene(std::string(game), [](eng::Scene&) {});
    }
};

TEST_F(PlayRoomTest, AToyLetGoAwayFromTheUnicornGoesBackToItsPlace) {
    struct Case {
        const char* toy;
        float restRotation;
    };
    for (const Case& c :
         {Case{"Drum", 0.0f}, Case{"Guitar", PlayingInstrument::kGuitarRestRotation},
          Case{"Ball", 0.0f}, Case{"Blocks", 0.0f}}) {
        SCOPED_TRACE(c.toy);
        restart();
        lessonsDone();
        openPlayArea();
        carry(c.toy, kAway);
        EXPECT_TRUE(shown(c.toy));
        EXPECT_FALSE(unicorn().instrument);
        // The extra tenth of a second lets the glide finish before the position is compared.
        seconds(PlayingInstrument::kReturnSeconds + 0.1f);
        eng::Transform& t = object(c.toy).transform();
        const eng::Vec3 home = object(std::string(c.toy) + " Place").transform().position();
        EXPECT_NEAR(t.position().x, home.x, 1e-3f);
        EXPECT_NEAR(t.position().y, home.y, 1e-3f);
        // The guitar rests at an angle, so a return that simply zeroed the rotation would fail
        // here.
        EXPECT_NEAR(t.rotationZ(), c.restRotation, 1e-3f);
        // Position alone would not show a toy left under another parent after the drag.
        EXPECT_EQ(t.parent(), &object("Lower Items").transform());
        EXPECT_EQ(meter(), 0.0f);
    }
}

TEST_F(PlayRoomTest, EachToySendsItsNameOnceWhenGiven) {
    lessonsDone();
    openPlayArea();
    // Each new toy sends the previous one home; that return must not send the old toy's event a
    // second time.
    for (const char* toy : {"Drum", "Guitar", "Ball", "Blocks"}) give(toy);
    for (const char* item : {"DRUM", "GUITAR", "BALL", "BLOCKS"})
        EXPECT_EQ(sent(itemEvent(item)), 1) << item;
}

TEST_F(PlayRoomTest, TheDoorsStayShutUntilEveryLessonHasRunAndSaySoByShaking) {
    openPlayArea();
    for (const char* door : {"ABC", "Paint"}) {
        SCOPED_TRACE(door);
        EXPECT_TRUE(shown(std::string(door) + " Padlock"));
        // The log keeps growing across both doors, so each compares with its own starting count: 0
        // to 1 for the first, 1 to 2 for the second.
        const int locked = log.count("playarea_locked");
        tap(std::string(door) + " Door");
        EXPECT_FALSE(hud().isSceneLoadingStart);
        EXPECT_TRUE(
            object(std::string(door) + " Door").getComponent<eng::Animation>()->isPlaying());
        EXPECT_EQ(log.count("playarea_locked"), locked + 1);
    }

    struct Case {
        const char* door;
        Literal leadsTo;
    };
    for (const Case& c : {Case{"ABC", GC::Alphabet_MG_SN}, Case{"Paint", GC::Drawing_MG_SN}}) {
        SCOPED_TRACE(c.door);
        restart();
        lessonsDone();
        openPlayArea();
        EXPECT_FALSE(shown(std::string(c.door) + " Padlock"));
        tap(std::string(c.door) + " Door");
        EXPECT_TRUE(hud().isSceneLoadingStart);
        // Gives the scene change time to finish; the flag above is already set when loading
        // starts.
        seconds(3.0f);
        EXPECT_EQ(engine->scenes().activeScene()->name(), std::string(c.leadsTo));
    }
}

TEST_F(PlayRoomTest, TheFirstVisitShowsTheHandFromTheBlocksOnce) {
    openPlayArea();
    EXPECT_TRUE(hud().isTutorialOn);
    // The step is stored while the hand is still showing, before any toy is given.
    EXPECT_EQ(store.getInt(GC::subStepKey(GC::isFirstTimePlayAreaTutorialRun, 1), 0), 1);
    give("Blocks");
    EXPECT_FALSE(hud().isTutorialOn);
    EXPECT_EQ(state(), GC::playPlayingBlockAnim);

    openPlayArea();  // the next visit
    // There is no restart() in between, so the second opening reads what the first visit stored.
    EXPECT_FALSE(hud().isTutorialOn);
}

TEST_F(PlayRoomTest, TheUnicornHoldingAToyIgnoresTapsAndStaysInItsClip) {
    lessonsDone();
    openPlayArea();
    give("Guitar");
    tap("Character");
    seconds(10.0f);  // its own random reactions come every few seconds
    // From an empty meter the guitar plays for over 28 seconds, so after ten it is still held and
    // any reaction would have overwritten this state.
    EXPECT_EQ(state(), GC::playWithGuitarAnim);
}

TEST_F(PlayRoomTest, TheRobotDancesAndTheShelfToysMoveOnlyAfterTheLessons) {
    openPlayArea();
    auto* jack = object("Jack").getComponent<eng::Animation>();
    // Longer than the 7.1 seconds used below, so a still toy here is not merely one that has yet
    // to start.
    seconds(8.0f);
    EXPECT_FALSE(jack->isPlaying());

    restart();
    lessonsDone();
    openPlayArea();
    // The earlier pointer belongs to the scene that was replaced, so it must be looked up again.
    jack = object("Jack").getComponent<eng::Animation>();
    seconds(7.1f);
    EXPECT_TRUE(jack->isPlaying());
    // The touch lands on the body, while the animation sits on a different object, "Robot".
    tap("Robot Body");
    EXPECT_TRUE(object("Robot").getComponent<eng::Animation>()->isPlaying());
    EXPECT_GE(log.count("playarea_robot"), 1);
}

}  // namespace playarea_room_test
}  // namespace game::test
