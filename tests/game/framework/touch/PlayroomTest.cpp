/*
 * Plays the complete playroom scene with a finger and checks where things land, what they show and
 * what answers a touch. SetUp loads the scene afresh for each test, and objects are then looked up
 * by the names and paths the scene gives them, so renaming one there breaks the lookups here. A
 * carry goes through pickUpAndCarry and letGo, which speak of the place of the thing and work out
 * the finger's place from it. Results are read after the slide has had time to finish, in room
 * units.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/input/EventSystem.h"
#include "engine/render/Image.h"
#include "game/framework/RoomFixture.h"
#include "game/framework/holders/Head_Scarf.h"
#include "game/framework/touch/Floater.h"
#include "game/kit/Paper.h"
#include "support/Pointer.h"
#include "tools/playroom/PlayroomScene.h"

namespace game::test {
namespace {

using eng::Vec2;

// The playroom as the game opens it, played with a finger. Places are room units (the canvas,
// origin at the centre, y up).
class PlayroomTest : public RoomFixture {
  protected:
    // The scene has to be registered before it is requested by name. The end-of-frame step and one
    // ordinary frame then run before a test looks anything up.
    void SetUp() override {
        RoomFixture::SetUp();
        engine->scenes().registerScene(playroom::kSceneName, playroom::buildPlayroom);
        engine->scenes().loadScene(playroom::kSceneName);
        engine->scenes().endOfFrame();
        frames(1);
    }

    /// An object by its path from a uniquely named object: "Bookcase/Level 1".
    eng::GameObject* at(const std::string& path) {
        // Only the first slash splits the path: "Bookcase/Level 1" finds "Bookcase" in the scene
        // and "Level 1" beneath it. A path without a slash is the top object itself, and a missing
        // part gives null.
        size_t slash = path.find('/');
        eng::GameObject* top = scene().find(path.substr(0, slash));
        if (!top || slash == std::string::npos) return top;
        eng::Transform* below = top->transform().find(path.substr(slash + 1));
        return below ? &below->gameObject() : nullptr;
    }
    template <class T>
    T& item(const char* name) {
        // The name must exist in the scene and carry a T, since the result is used without a null
        // check.
        return *at(name)->getComponent<T>();
    }
    static Vec2 roomPoint(const eng::GameObject& o) {
        return o.transform().position().xy() * eng::Camera::kCanvasUnitsPerWorldUnit;
    }
    static Vec2 screen(Vec2 room) { return eng::test::canvasToScreen(room); }

    /// Picks the thing up and carries it until its bottom centre is at a room point; the finger
    /// stays down. A held thing is carried 150 units above the finger.
    void pickUpAndCarry(const eng::GameObject& thing, Vec2 to) {
        Vec2 from = eng::test::screenPointOf(thing);
        // The target is given for the thing, so the finger aims below it: for {430, 0} it goes to
        // {430, -150}.
        Vec2 finger = screen(to - Vec2{0.0f, Touch_Drag::kFingerOffsetPx});
        eng::test::press(*engine, from);
        constexpr int kSteps = 12;
        // Twelve even steps from the grab point; at i = 12 the fraction is 1 and the finger is
        // exactly on its target.
        for (int i = 1; i <= kSteps; ++i)
            eng::test::moveTo(*engine, from + (finger - from) * (float(i) / float(kSteps)));
    }
    void carryAndLetGo(const eng::GameObject& thing, Vec2 to) {
        pickUpAndCarry(thing, to);
        letGo(to);
    }
    // Takes the place of the thing, not of the finger. Pass the same point as to pickUpAndCarry,
    // so the finger lifts where it already is.
    void letGo(Vec2 thingAt) {
        eng::test::release(*engine, screen(thingAt - Vec2{0.0f, Touch_Drag::kFingerOffsetPx}));
    }
    const eng::Sprite& spriteOf(const char* name) {
        return at(name)->getComponent<eng::Image>()->sprite;
    }
    static eng::Sprite drawing(const char* file) {
        return eng::Sprite::load(std::string("art/touchdemo/") + file + ".svg");
    }
};

void expectNear(Vec2 actual, Vec2 expected, float tolerance = 0.5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(PlayroomTest, ThingsLetGoOverATargetOrTheFurnitureEndWhereTheRoomPutsThem) {
    // A mirrored hat shows that the hook hangs it the right way round.
    item<Touch_Drag>("Hat").defaultScale = -1.0f;
    struct Case {
        const char* what;
        const char* thing;
        Vec2 letGoAt;        // where its bottom centre is when the finger lifts
        const char* parent;  // where it ends up
        Vec2 restsAt;
    };
    // The cases run in order in one room, so the last one picks the teddy up from the table where
    // the case before left it. At 420 it is higher than at 100, yet it drops to the floor at -330,
    // because it is outside the play area.
    const Case cases[] = {
        {"the hat on the wall hook", "Hat", {-630, 60}, "Wall Hook/Hook Point", {-630, 20}},
        {"the cup on the middle shelf", "Cup", {430, 0}, "Bookcase/Level 1", {430, -89}},
        {"the teddy above the table", "Teddy", {-400, 100}, "Table Things", {-400, -40}},
        {"the teddy above the play area", "Teddy", {-400, 420}, "Floor Things", {-400, -330}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& thing = item<Touch_Drag>(c.thing);
        pickUpAndCarry(thing.gameObject(), c.letGoAt);
        // In the hand the hat is still mirrored, with an x scale of -1; once it is at rest, the
        // check below wants 1.
        EXPECT_EQ(thing.transform().localScale().x, thing.defaultScale);
        letGo(c.letGoAt);
        seconds(0.4f);
        EXPECT_EQ(thing.transform().parent(), &at(c.parent)->transform());
        expectNear(roomPoint(thing.gameObject()), c.restsAt);
        EXPECT_EQ(thing.transform().localScale(), (eng::Vec3{1, 1, 1}));
        EXPECT_EQ(thing.audioSource->clip, thing.dropSound);
        EXPECT_FALSE(thing.isPointerDown);
    }
}

TEST_F(PlayroomTest, TheBoatLetGoInTheTubBobsWhereItWasLetGo) {
    auto& boat = item<Floater>("Boat");
    const Vec2 letGoAt{-280, -180};
    carryAndLetGo(boat.gameObject(), letGoAt);
    EXPECT_TRUE(boat.isOnWater);
    float low = 1e9f, high = -1e9f;
    // Long enough to meet the highest and lowest point of the wave, which must lie one amplitude
    // above and below the release height.
    for (int i = 0; i < 180; ++i) {
        frames(1);
        Vec2 p = roomPoint(boat.gameObject());
        // An assert and not an expect, so a boat that drifts sideways stops the test at once and
        // doesn't report the same failure for each remaining frame.
        ASSERT_NEAR(p.x, letGoAt.x, 0.5f);
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    EXPECT_NEAR(low, letGoAt.y - boat.amplitude, 0.5f);
    EXPECT_NEAR(high, letGoAt.y + boat.amplitude, 0.5f);
    EXPECT_EQ(boat.audioSource->clip, boat.dropSound);
}

TEST_F(PlayroomTest, TheScarfFoldsOverTheStandAndHeapsOnTheFloor) {
    auto& scarf = item<Head_Scarf>("Scarf");
    pickUpAndCarry(scarf.gameObject(), {700, -150});
    EXPECT_EQ(spriteOf("Scarf"), scarf.inHand);
    letGo({700, -150});
    EXPECT_EQ(spriteOf("Scarf"), scarf.onStand);
    seconds(0.4f);
    EXPECT_EQ(scarf.transform().parent(), &at("Towel Stand")->transform());
    // The stand sets both coordinates: let go at x = 700, the scarf rests at 720. On the floor,
    // further down, it keeps the x of 200 it was let go at.
    expectNear(roomPoint(scarf.gameObject()), {720, -183});

    carryAndLetGo(scarf.gameObject(), {200, -180});
    EXPECT_EQ(spriteOf("Scarf"), scarf.onFloor);
    seconds(0.4f);
    EXPECT_EQ(scarf.transform().parent(), &at("Floor Things")->transform());
    expectNear(roomPoint(scarf.gameObject()), {200, -330});
}

TEST_F(PlayroomTest, PaperThrownInTheBinOpensTheLidAndIsGoneAsItShuts) {
    // Held as a reference that turns false on destruction, because the test has to ask about the
    // paper after the bin has removed it.
    eng::Ref<eng::GameObject> paper(at("Paper"));
    const eng::Sprite open = drawing("bin_lid_open"), shut = drawing("bin_lid_closed");
    EXPECT_EQ(spriteOf("Lid"), shut);
    pickUpAndCarry(*paper, {830, -100});
    // Gives the lid a frame to change its drawing after the carry has brought the paper over the
    // bin.
    frames(1);
    EXPECT_EQ(spriteOf("Lid"), open);
    letGo({830, -100});
    seconds(0.7f);
    ASSERT_TRUE(paper);
    EXPECT_EQ(spriteOf("Lid"), open);
    // Together with the wait above this makes 0.85 s, so the paper has to vanish and the lid shut
    // between 0.7 and 0.85 s after the release.
    seconds(0.15f);
    EXPECT_FALSE(paper);
    EXPECT_EQ(spriteOf("Lid"), shut);
}

TEST_F(PlayroomTest, TapsChangeThePictureAndTheLampAndFurnitureTakesNoTouch) {
    eng::GameObject& light = *at("Lamp/Light");
    eng::test::tap(*engine, *at("Picture Frame"));
    EXPECT_EQ(spriteOf("Picture"), drawing("picture_rainbow"));
    eng::test::tap(*engine, *at("Lamp Shade"));
    EXPECT_TRUE(light.activeSelf());
    eng::test::tap(*engine, *at("Lamp Shade"));
    EXPECT_FALSE(light.activeSelf());

    struct Probe {
        Vec2 room;
        const char* hits;  // null: nothing answers there
    };
    // Six points must give no hit. The teddy and the picture frame are the counter-check: without
    // them, a raycast that never hit anything would pass.
    const Probe probes[] = {
        {{420, -11}, nullptr}, {{-550, -100}, nullptr},        {{830, -280}, nullptr},
        {{60, 500}, nullptr},  {{-330, -330}, nullptr},        {{720, -250}, nullptr},
        {{0, -80}, "Teddy"},   {{-380, 260}, "Picture Frame"},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::to_string(p.room.x) + ", " + std::to_string(p.room.y));
        // Asks the event system directly, without a press, so no probe can move or switch
        // something that a later one relies on.
        eng::GameObject* hit = eng::test::events(*engine).raycast(screen(p.room));
        EXPECT_EQ(hit, p.hits ? at(p.hits) : nullptr);
    }
}

}  // namespace
}  // namespace game::test
