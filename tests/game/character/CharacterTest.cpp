/*
 * Checks how a Character turns stored wardrobe choices into sprites, how its operations set the
 * mouth, eyelids, tears and animation state, and when it reacts by itself or to a tap. Most tests
 * open a room and work on the unicorn in it, while those that count or time reactions build their
 * own from a subclass that overrides characterIsClicked. Wardrobe tests fill the GameManager's
 * lists first, then write to the store, then call changeCharacter, which applies what is stored.
 * Animation tests let frames or seconds pass before they look at a pose or a clip.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/ClipParser.h"
#include "game/character/Basket_Character.h"
#include "game/character/UnicornClips.h"
#include "support/LogCapture.h"
#include "support/Pointer.h"
#include "tests/game/framework/RoomFixture.h"

namespace game::test {
namespace {

using eng::Sprite;

class CharacterTest : public RoomFixture {
  protected:
    // Distinct drawings that stand in for the wardrobe's pieces in every slot.
    void dressUpListsWithStandIns() {
        // Eleven drawings, so the indexes 0 to 10 are valid in each list, enough for character 10
        // to find brows under its own number.
        std::vector<Sprite> pieces;
        for (const char* icon : {"tub", "sleeping", "toilet", "kitchen", "playarea", "medical",
                                 "dressup", "alphabet", "drawing", "photoshoot", "handwash"})
            pieces.push_back(Sprite::load(std::string("art/bubble/icon_") + icon + ".svg"));
        GameManager& m = manager();
        // Each list gets its own copy, so a test can shorten one without touching the others. The
        // same index means the same drawing in all of them.
        for (auto list :
             {&GameManager::dressSprites, &GameManager::shirtSprites, &GameManager::pantSprites,
              &GameManager::assesoriesSprites, &GameManager::wingsSprites,
              &GameManager::eyesSprites, &GameManager::eyeBrowsSprites, &GameManager::hairsSprites,
              &GameManager::glassesSprites})
            m.*list = pieces;
    }
    // A worn piece takes two entries per character: a flag that must be 1, and the piece's index
    // in the scene's list for that slot.
    void wear(Literal flag, Literal index, int n, int piece) {
        store.setInt(GC::wardrobeKey(flag, n), 1);
        store.setInt(GC::wardrobeKey(index, n), piece);
    }
    static bool shown(const eng::Ref<eng::Image>& image) {
        return image->gameObject().activeSelf();
    }
};

TEST_F(CharacterTest, WithNothingStoredTheUnicornWearsNothingAndHasItsOwnEyesAndBrows) {
    openRoom();
    dressUpListsWithStandIns();
    manager().changeCharacter(10);
    Character& c = unicorn();
    for (auto* image : {&c.dress, &c.shirt, &c.pent, &c.hairs, &c.assesories, &c.glasses})
        EXPECT_FALSE(shown(*image)) << (*image)->gameObject().name();
    for (auto& wing : c.wings) EXPECT_FALSE(shown(wing));
    for (auto& eye : c.eyes) {
        EXPECT_TRUE(shown(eye));
        // Eyes fall back to a list of defaults, but brows fall back to the wardrobe's own list,
        // both at the character's number.
        EXPECT_EQ(eye->sprite, manager().defaultEyesSprites[10]);
    }
    for (auto& brow : c.eyeBrows) {
        EXPECT_TRUE(shown(brow));
        EXPECT_EQ(brow->sprite, manager().eyeBrowsSprites[10]);
    }
    EXPECT_FALSE(c.isDressSelected);

    // A brows list shorter than the characters wraps round instead of running off its end.
    manager().eyeBrowsSprites.resize(8);
    // With 8 brows left, character 9 gets entry 9 - 8 = 1.
    manager().changeCharacter(9);
    EXPECT_EQ(c.eyeBrows[0]->sprite, manager().eyeBrowsSprites[1]);
}

TEST_F(CharacterTest, TheStoredLookIsRestoredSlotBySlot) {
    openRoom();
    dressUpListsWithStandIns();
    GameManager& m = manager();
    const int n = 4;
    // Each slot gets a different index. The lists hold the same drawings, so equal indexes would
    // hide a mix-up between two slots.
    wear(GC::IsSelectedCharacterHairs, GC::selectedCharacterHairsIs, n, 2);
    wear(GC::IsSelectedCharacterAssesories, GC::selectedCharacterAssesoriesIs, n, 3);
    wear(GC::IsSelectedCharacterEyeBrows, GC::selectedCharacterEyeBrowsIs, n, 4);
    wear(GC::IsSelectedCharacterEyes, GC::selectedCharacterEyesIs, n, 5);
    wear(GC::IsSelectedCharacterPant, GC::selectedCharacterPantIs, n, 6);
    wear(GC::IsSelectedCharacterWings, GC::selectedCharacterWingsIs, n, 7);
    wear(GC::IsSelectedCharacterGlasses, GC::selectedCharacterGlassesIs, n, 8);
    store.setInt(GC::wardrobeKey(GC::IsSelectedCharacterDress, n), 2);  // only 1 means worn
    m.changeCharacter(n);
    Character& c = unicorn();
    EXPECT_EQ(c.hairs->sprite, m.hairsSprites[2]);
    EXPECT_EQ(c.assesories->sprite, m.assesoriesSprites[3]);
    EXPECT_EQ(c.eyeBrows[1]->sprite, m.eyeBrowsSprites[4]);
    EXPECT_EQ(c.eyes[0]->sprite, m.eyesSprites[5]);
    EXPECT_EQ(c.pent->sprite, m.pantSprites[6]);
    EXPECT_EQ(c.wings[0]->sprite, m.wingsSprites[7]);
    EXPECT_EQ(c.glasses->sprite, m.glassesSprites[8]);
    for (auto* image : {&c.hairs, &c.assesories, &c.pent, &c.glasses}) EXPECT_TRUE(shown(*image));
    EXPECT_FALSE(shown(c.dress));
    EXPECT_EQ(c.nose->sprite, c.noseSprites[n]);

    // A stored index past the scene's list (a damaged store) leaves the slot empty.
    eng::test::LogCapture log;
    // The hair slot still shows entry 2 from the restore above, so this also proves that a bad
    // index clears a slot that was in use.
    wear(GC::IsSelectedCharacterHairs, GC::selectedCharacterHairsIs, n, 500);
    m.changeCharacter(n);
    EXPECT_FALSE(shown(c.hairs));
    EXPECT_EQ(log.count("hairs: no entry 500"), 1);
}

TEST_F(CharacterTest, DressAndShirtTakeTheirSiblingPlacesAndAShirtlessDressKeepsTheShirt) {
    openRoom();
    dressUpListsWithStandIns();
    GameManager& m = manager();
    Character& c = unicorn();
    // The sibling index decides whether the shirt is drawn over or under the dress, which holds
    // only while both have the same parent. The next check makes sure of that.
    auto place = [&] { return c.shirt->transform().siblingIndex(); };
    EXPECT_EQ(&c.shirt->transform().parent()->gameObject(),
              &c.dress->transform().parent()->gameObject());

    // Assigning a dress leaves the shirt at place 4, and assigning a shirt moves it to place 3.
    // When both are assigned, the later call decides.
    c.assignDressToCharacter(m.dressSprites[1]);
    EXPECT_EQ(place(), 4);
    EXPECT_TRUE(shown(c.dress));
    c.assignShirtToCharacter(m.shirtSprites[2]);
    EXPECT_EQ(place(), 3);
    EXPECT_TRUE(shown(c.shirt));

    // Dress stored, no shirt: the shirt keeps what it showed before the restore.
    const int n = 2;
    wear(GC::IsSelectedCharacterDress, GC::selectedCharacterDressIs, n, 5);
    m.changeCharacter(n);
    EXPECT_TRUE(c.isDressSelected);
    EXPECT_EQ(c.dress->sprite, m.dressSprites[5]);
    EXPECT_TRUE(shown(c.shirt));
    EXPECT_EQ(c.shirt->sprite, m.shirtSprites[2]);
    // The restore assigned a dress and no shirt, so the dress's placing is the one that stays.
    EXPECT_EQ(place(), 4);

    // Both stored: the dress comes first, so the shirt ends under it at place 3.
    wear(GC::IsSelectedCharacterShirt, GC::selectedCharacterShirtIs, n, 6);
    m.changeCharacter(n);
    EXPECT_EQ(c.shirt->sprite, m.shirtSprites[6]);
    EXPECT_EQ(place(), 3);

    // Neither stored on another character, and no dress seen by this unicorn before: no shirt.
    c.isDressSelected = false;
    m.changeCharacter(7);
    EXPECT_FALSE(shown(c.shirt));
    EXPECT_FALSE(shown(c.dress));
}

TEST_F(CharacterTest, AMissingWardrobeDrawingStaysOffTheUnicorn) {
    openRoom();
    Character& c = unicorn();
    // Opened before the load, so the message about the missing file is caught whether it comes
    // from loading or from assigning.
    eng::test::LogCapture log;
    c.assignHairsToCharacter(Sprite::load("art/wardrobe/hair_99.svg"));
    EXPECT_FALSE(shown(c.hairs));
    EXPECT_EQ(log.count("hair_99.svg"), 1);
}

TEST_F(CharacterTest, TheBasketUnicornNeverReactsByItselfWhileTheRoomsUnicornDoes) {
    openRoom();
    int reactions[2] = {0, 0};
    // Both unicorns are of this one type, so the difference in the counts can come only from the
    // names of their objects.
    struct Watching : Basket_Character {
        int* count = nullptr;
        void characterIsClicked() override { ++*count; }
    };
    const char* names[] = {"Basket Character", "Character"};
    for (int i = 0; i < 2; ++i) {
        UnicornRig rig = buildUnicorn<Watching>(scene().find("Room")->transform(), {}, names[i]);
        // The cast is valid because buildUnicorn was asked for a Watching. The count pointer must
        // be set before the first reaction, which writes through it.
        static_cast<Watching*>(rig.character)->count = &reactions[i];
        rig.character->gameManager = &manager();
        rig.character->updateCharacter(8);
    }
    seconds(40);
    EXPECT_EQ(reactions[0], 0);
    // 40 seconds hold 5 waits of 8 seconds or 10 waits of 4.
    EXPECT_GE(reactions[1], 5);  // every 4 to 8 s
    EXPECT_LE(reactions[1], 10);
}

TEST_F(CharacterTest, RandomReactionsComeAfterWholeSecondsFromFourToEight) {
    openEmptyScene();
    eng::GameObject* canvas = eng::GameObject::create("Canvas");
    std::vector<double> times;
    struct Timing : Character {
        std::vector<double>* at = nullptr;
        void characterIsClicked() override { at->push_back(eng::Engine::get().time().time()); }
    };
    UnicornRig rig = buildUnicorn<Timing>(canvas->transform(), {});
    // Set before any time passes, since the override writes through this pointer. times is
    // declared before the rig for the same reason.
    static_cast<Timing*>(rig.character)->at = &times;
    rig.character->setNose(8);
    double started = engine->time().time();
    seconds(120);
    // 120 seconds hold 15 waits of the longest length, 8 seconds. Asking for 14 leaves room for
    // reactions that come slightly late.
    ASSERT_GE(times.size(), 14u);
    std::set<long> gaps;
    double last = started;
    for (double t : times) {
        // The first gap counts from the start and the others from the reaction before, so one late
        // reaction does not shift all the later gaps.
        double gap = t - last;
        // A reaction falls on a frame and not exactly on the second, hence the small tolerance.
        EXPECT_NEAR(gap, std::round(gap), 0.02);
        gaps.insert(std::lround(gap));
        last = t;
    }
    EXPECT_GE(*gaps.begin(), 4);
    EXPECT_LE(*gaps.rbegin(), 8);
    // The whole seconds from 4 to 8 allow five different gaps. Three of them are enough to show
    // that the wait varies.
    EXPECT_GE(gaps.size(), 3u);
}

TEST_F(CharacterTest, ATapReactsEverywhereButOnTheCharacterSelection) {
    // GoogleTest has already called SetUp, so that engine is closed before the loop opens its own.
    // The SetUp after the loop gives GoogleTest's final TearDown something to close.
    TearDown();  // each room gets an engine of its own
    for (const std::string& room :
         {std::string(GC::character_Selection_SN), std::string("Living")}) {
        SetUp();
        openRoom(room);
        struct Counting : Character {
            int taps = 0;
            void characterIsClicked() override { ++taps; }
        };
        UnicornRig rig =
            buildUnicorn<Counting>(scene().find("Room")->transform(), {0, -440, 0}, "Tapped");
        // Hides the room's own unicorn so that it cannot take the tap meant for the counting one.
        unicorn().gameObject().setActive(false);
        frames(1);
        eng::test::tap(*engine, rig.root->transform().find("Pose/Body")->gameObject());
        // Read before TearDown, which ends the engine that the rig lives in.
        EXPECT_EQ(static_cast<Counting*>(rig.character)->taps, room == "Living" ? 1 : 0) << room;
        TearDown();
    }
    SetUp();
}

TEST_F(CharacterTest, RandomExpressionsAreBoundedByTheHappySounds) {
    openRoom();
    Character& c = unicorn();
    // Goes from many to few, so from one pass to the next resize only cuts clips off and does not
    // add empty ones.
    for (size_t sounds : {4u, 2u, 1u}) {
        c.audioClips.resize(sounds);
        std::set<int> seen;
        // With four even choices, the chance that 400 draws miss one of them is far too small to
        // matter.
        for (int i = 0; i < 400; ++i) {
            c.characterIsClicked();
            seen.insert(c.currentExpressionNumber);
        }
        EXPECT_EQ(seen.size(), sounds);
        EXPECT_EQ(*seen.begin(), 0);
        EXPECT_EQ(*seen.rbegin(), int(sounds) - 1);
    }
}

TEST_F(CharacterTest, MouthsEyelidsAndTearsFollowTheirOperations) {
    openRoom();
    Character& c = unicorn();
    // Pairs an operation with the index in diffrentExp that it must show. Two operations may share
    // a drawing, as the poo and weeping mouths share 8.
    struct Mouth {
        void (Character::*op)();
        int number;
    };
    const Mouth mouths[] = {
        {&Character::changeSadExpression, 0},  {&Character::setNormalMouth, 1},
        {&Character::setOpenMouth, 2},         {&Character::setFeelHungerMouth, 4},
        {&Character::tongueOutMouth, 5},       {&Character::setDrinkBottle1Mouth, 6},
        {&Character::setDrinkBottle2Mouth, 7}, {&Character::setPooMouth, 8},
        {&Character::changeWeepExpression, 8}, {&Character::setSurpriseMouth, 9},
    };
    for (const Mouth& m : mouths) {
        (c.*m.op)();
        EXPECT_EQ(c.mouth->sprite, c.diffrentExp[size_t(m.number)]) << m.number;
    }
    const int n = manager().selectedCharacterNumber;
    // Changes the first eyelid alone, so the second must still show its base drawing.
    c.setLeftFullEyeShed();
    EXPECT_EQ(c.eyeSheds[0]->sprite, c.fullEyeSheds[size_t(n)]);
    EXPECT_EQ(c.eyeSheds[1]->sprite, c.baseEyeSheds[size_t(n)]);
    c.setPainEyes();
    EXPECT_EQ(c.eyeSheds[1]->sprite, c.painEyes[size_t(n)]);
    // In the selection scene the eyelid drawing is picked by the unicorn's own characterNumber,
    // here 2. Elsewhere it is picked by the manager's selected number, so the flag is put back
    // afterwards.
    c.isCharacterSelecterScene = true;
    c.characterNumber = 2;
    c.setFullEyeShed();
    EXPECT_EQ(c.eyeSheds[1]->sprite, c.fullEyeSheds[2]);
    c.isCharacterSelecterScene = false;

    c.playWeepingParticles();
    for (auto& tears : c.weepingParticles) EXPECT_TRUE(tears->isEmitting());
    // Starting another animation has to stop the tears, or they would run on into the snooze.
    c.playSpecificAnimation(GC::SnoozeAnim);
    for (auto& tears : c.weepingParticles) EXPECT_FALSE(tears->isEmitting());
    EXPECT_EQ(state(), GC::SnoozeAnim);

    c.playPooAnimation();
    seconds(0.4f);
    // The first eye is mirrored by a negative x scale. The squeeze to 0.7 must keep that sign, and
    // idle must bring the pair back to -1 and 1.
    EXPECT_FLOAT_EQ(c.eyes[0]->transform().localScale().x, -0.7f);
    EXPECT_EQ(state(), GC::PooAnim);
    c.playIdleAnimation();
    seconds(0.4f);
    EXPECT_FLOAT_EQ(c.eyes[0]->transform().localScale().x, -1.0f);
    EXPECT_FLOAT_EQ(c.eyes[1]->transform().localScale().x, 1.0f);
    EXPECT_EQ(c.mouth->sprite, c.diffrentExp[1]);
}

TEST_F(CharacterTest, TheLaughEndsInIdleAfterTwoSecondsAndSoundsNeedNoSource) {
    openRoom();
    Character& c = unicorn();
    c.playLaughingAnimation();
    EXPECT_EQ(state(), GC::playFeelPainAnim);
    EXPECT_EQ(c.mouth->sprite, c.diffrentExp[2]);
    EXPECT_TRUE(c.audioSource->isPlaying());

    c.audioSource = nullptr;  // a silent unicorn still laughs
    // Passes only if both calls get through without touching the missing audio source.
    c.playLaughingAnimation();
    c.playHappySoundOfCharacter();
    EXPECT_EQ(state(), GC::playFeelPainAnim);
}

TEST_F(CharacterTest, AHappyAnimationWaitsWhileTheRoomPanelAboveIsHidden) {
    openEmptyScene();
    eng::GameObject* panel = eng::GameObject::create("Panel");
    // The hidden panel is two levels above the unicorn, whose own object and direct parent stay
    // switched on. A check of those two alone would miss it.
    eng::GameObject* holder = eng::GameObject::create("Holder", &panel->transform());
    UnicornRig rig = buildUnicorn(holder->transform(), {});
    Character& c = *rig.character;
    // Reads the animator's parameter and not its current state, so a request shows at once,
    // without running a frame.
    auto id = [&] { return c.characterAnimator->getInteger(std::string(GC::characterState)); };
    panel->setActive(false);
    c.playHappyAnimation();
    EXPECT_EQ(id(), GC::IdleAnim);
    panel->setActive(true);
    c.playHappyAnimation();
    // The animation is one of several, so any member of the list will do.
    EXPECT_NE(std::find(c.happyAnimation.begin(), c.happyAnimation.end(), id()),
              c.happyAnimation.end());
}

// Every state id has its clip; every event the clips send reaches an operation; the idle clip
// blinks through the eyelid operations.
TEST_F(CharacterTest, EveryStateHasAReadableClipWhoseEventsAreBound) {
    // Opened before the room, so messages from building the unicorn are caught as well.
    eng::test::LogCapture log;
    openRoom();
    Character& c = unicorn();
    auto* events = c.gameObject().getComponent<eng::AnimationEvents>();
    std::set<int> ids;
    for (const UnicornState& s : UnicornClips::states()) {
        // A set, so two states with the same id would make the count below come out under 36.
        ids.insert(s.id);
        auto clip = UnicornClips::clip(s.clip);
        // Stops the test here, because the next line reads through the pointer.
        ASSERT_TRUE(clip) << s.clip;
        for (const eng::ClipEvent& e : clip->events())
            EXPECT_TRUE(events->isBound(e.name)) << e.name;
        c.playSpecificAnimation(s.id);
        // Gives the animator time to move to the new state before its name is read.
        frames(2);
        EXPECT_EQ(c.characterAnimator->currentStateName(), s.clip);
    }
    EXPECT_EQ(ids.size(), 36u);
    // The set is sorted, so its last element is the highest id.
    EXPECT_EQ(*ids.rbegin(), GC::playStandingAnim);
    EXPECT_EQ(log.count("anim/unicorn"), 0) << log.all();
    EXPECT_EQ(log.count("cannot"), 0) << log.all();

    c.changeAnimToIdleState();
    // Lets idle begin, because the times below are measured from the start of its clip.
    frames(1);
    const int n = manager().selectedCharacterNumber;
    // The eyelid is closed at about 2.55 seconds and open again at 2.55 + 0.15 = 2.7. Extra frames
    // before this line would move both checks off the blink.
    seconds(2.55f);
    EXPECT_EQ(c.eyeSheds[0]->sprite, c.fullEyeSheds[size_t(n)]);
    seconds(0.15f);
    EXPECT_EQ(c.eyeSheds[0]->sprite, c.baseEyeSheds[size_t(n)]);
}

TEST_F(CharacterTest, AHappyReactionJumpsAndComesBackToIdleWithItsUsualMouth) {
    openRoom();
    Character& c = unicorn();
    c.playSpecificAnimation(GC::HappyAnim);
    frames(1);
    // The jump shows in the local height of this child, which rests at 0.
    eng::Transform& pose = *c.transform().find("Pose");
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        // Keeps the peak over 60 frames, since the pose rises and comes down again and a single
        // reading could miss the top.
        highest = std::max(highest, pose.localPosition().y);
    }
    EXPECT_GT(highest, 50.0f);
    seconds(1.0f);
    // No call asks for idle here: the happy animation has to lead back to it by itself and restore
    // the normal mouth, number 1.
    EXPECT_EQ(state(), GC::IdleAnim);
    EXPECT_EQ(c.mouth->sprite, c.diffrentExp[1]);
    EXPECT_NEAR(pose.localPosition().y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace game::test
