/*
 * Checks how raw pointer, touch, mouse and key input turns into events on interface objects. A
 * test lays out boxes whose handler components write lines such as "A.down" to a shared log, feeds
 * input in through helpers, the event system or SDL events, and compares the log with an exact
 * list. Input given to the system is queued and takes effect when a frame runs, so a test that
 * calls it directly must step a frame before checking. Places are given from the canvas centre and
 * turned by px into screen pixels, which count from the bottom left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../ui/UiFixture.h"
#include "engine/input/Input.h"

namespace eng::test {

using EventSystemTest = UiFixture;

TEST_F(EventSystemTest, OnlyTheTopmostTargetGetsDownUpAndClick) {
    struct Case {
        const char* name;
        void (*change)(Image& high);
        const char* receiver;
    };
    const Case cases[] = {
        {"both take input", [](Image&) {}, "High"},
        {"raycastTarget off", [](Image& g) { g.raycastTarget = false; }, "Low"},
        {"graphic disabled", [](Image& g) { g.setEnabled(false); }, "Low"},
        {"object inactive", [](Image& g) { g.gameObject().setActive(false); }, "Low"},
        // A handler switched off does not make its object transparent: the press is swallowed.
        {"handler disabled", [](Image& g) { g.getComponent<PressLog>()->setEnabled(false); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image* low = box("Low", {0, 0}, {400, 400});
        low->gameObject().addComponent<PressLog>();
        Image* high = box("High", {100, 0}, {400, 400});
        high->gameObject().addComponent<PressLog>();
        c.change(*high);
        eventLog().clear();
        // Canvas x = 50 lies in both boxes: Low reaches from -200 to 200 and High from -100 to
        // 300.
        tap(*engine, px({50, 0}));
        std::vector<std::string> expected;
        if (c.receiver)
            for (const char* e : {".down", ".up", ".click"})
                expected.push_back(std::string(c.receiver) + e);
        EXPECT_EQ(eventLog(), expected);
        GameObject::destroy(&low->gameObject());
        GameObject::destroy(&high->gameObject());
        frames(1);
    }
}

TEST_F(EventSystemTest, DrawOrderIsDepthFirstAndThePersistentSceneIsOnTop) {
    // The first root's child is drawn before the second root, so the second root covers it.
    Image* first = box("First", {0, 0}, {200, 200});
    box("FirstChild", {0, 0}, {200, 200}, &first->transform());
    box("Second", {0, 0}, {200, 200});
    EXPECT_EQ(system->raycast(px({0, 0}))->name(), "Second");

    // A later top-level object of the scene (a popup's own canvas) covers the first canvas.
    GameObject* popup = GameObject::create("Popup");
    popup->addComponent<Canvas>();
    box("Dialog", {0, 0}, {200, 200}, &popup->transform());
    EXPECT_EQ(system->raycast(px({0, 0}))->name(), "Dialog");

    GameObject* overlay = GameObject::create("Overlay");
    overlay->addComponent<Canvas>();
    box("Kept", {0, 0}, {200, 200}, &overlay->transform());
    // Moves the overlay out of the active scene into the persistent one, whose objects are hit
    // before those of the scene.
    engine->scenes().dontDestroyOnLoad(*overlay);
    EXPECT_EQ(system->raycast(px({0, 0}))->name(), "Kept");
    EXPECT_EQ(system->raycast(px({500, 0})), nullptr);
}

TEST_F(EventSystemTest, HandlersAreFoundUpTheParentChain) {
    // No handler on the icon: its parent button takes everything.
    Image* button = box("Button", {0, 0}, {300, 300});
    button->gameObject().addComponent<PressLog>();
    box("Icon", {0, 0}, {100, 100}, &button->transform());
    tap(*engine, px({0, 0}));
    EXPECT_EQ(eventLog(), log({"Button.down", "Button.up", "Button.click"}));

    // Down goes to the nearest down handler, but the nearer click handler takes the press.
    eventLog().clear();
    Image* panel = box("Panel", {0, -400}, {300, 300});
    panel->gameObject().addComponent<Handles<DownLog>>();
    // Star has a click handler but none for down, so the search for down goes on to its parent
    // while the click stops here.
    box("Star", {0, 0}, {100, 100}, &panel->transform())
        ->gameObject()
        .addComponent<Handles<ClickLog>>();
    tap(*engine, px({0, -400}));
    EXPECT_EQ(eventLog(), log({"Panel.down", "Star.click"}));

    // Every handler component on the object hears the event.
    eventLog().clear();
    button->gameObject().addComponent<Handles<ClickLog>>();
    tap(*engine, px({0, 0}));
    EXPECT_EQ(eventLog(), log({"Button.down", "Button.up", "Button.click", "Button.click"}));
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOverThePressedObject) {
    struct Case {
        const char* name;
        Vec2 release;  // screen pixels
        bool click;
    };
    // The up event goes to A in all four cases, wherever the pointer is released; the release
    // point decides just the click.
    const Case cases[] = {
        {"over it", px({-280, 0}), true},
        {"over another target", px({280, 0}), false},
        {"over nothing", px({0, 400}), false},
        {"outside the screen", {-30.0f, 540.0f}, false},
    };
    box("A", {-300, 0}, {200, 200})->gameObject().addComponent<PressLog>();
    box("B", {300, 0}, {200, 200})->gameObject().addComponent<PressLog>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eventLog().clear();
        press(*engine, px({-300, 0}));
        release(*engine, c.release);
        auto expected = c.click ? log({"A.down", "A.up", "A.click"}) : log({"A.down", "A.up"});
        EXPECT_EQ(eventLog(), expected);
    }
    // Leaving and coming back before the release still clicks.
    eventLog().clear();
    press(*engine, px({-300, 0}));
    moveTo(*engine, px({0, 0}));
    release(*engine, px({-300, 50}));
    EXPECT_EQ(eventLog(), log({"A.down", "A.up", "A.click"}));
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdThenFollowsAndEnds) {
    Image* item = box("Item", {0, 0}, {400, 400});
    auto* handler = item->gameObject().addComponent<DraggableLog>();
    Vec2 start = px({0, 0});
    press(*engine, start);
    moveTo(*engine, start + Vec2{6, 6});  // 8.5 px: still a press
    EXPECT_EQ(eventLog(), log({"Item.down"}));
    // Passing the threshold gives beginDrag and a first drag from the same move, which is why two
    // moves make two drag lines.
    moveTo(*engine, start + Vec2{30, 0});
    moveTo(*engine, start + Vec2{50, 10});
    // The delta counts from the move before, (50, 10) - (30, 0), and not from the press.
    EXPECT_EQ(handler->lastDelta, (Vec2{20, 10}));
    EXPECT_EQ(handler->lastPosition, (start + Vec2{50, 10}));
    release(*engine, start + Vec2{50, 10});
    // The item took both the press and the drag, and the release is over it: it clicks.
    EXPECT_EQ(eventLog(), log({"Item.down", "Item.beginDrag", "Item.drag", "Item.drag", "Item.up",
                               "Item.click", "Item.endDrag"}));

    // Dragged off the item and released elsewhere: no click, the drag still ends.
    eventLog().clear();
    // Four moves of 175 pixels: the first one already starts the drag, and the end lies far off
    // the item, whose edge is at 200.
    drag(*engine, start, px({700, 0}), 4);
    EXPECT_EQ(eventLog(), log({"Item.down", "Item.beginDrag", "Item.drag", "Item.drag", "Item.drag",
                               "Item.drag", "Item.up", "Item.endDrag"}));
}

TEST_F(EventSystemTest, TheDragThresholdFollowsTheScreenSize) {
    struct Case {
        int width, height;
        float move;  // pixels
        bool drags;
    };
    // The limit is 10 pixels on a screen 1080 high, 5 at 540 and 20 at 2160; the cases sit half a
    // pixel to either side.
    const Case cases[] = {
        {1920, 1080, 9.5f, false}, {1920, 1080, 10.5f, true},  {960, 540, 4.5f, false},
        {960, 540, 5.5f, true},    {3840, 2160, 19.5f, false}, {3840, 2160, 20.5f, true},
    };
    Image* item = box("Item", {0, 0}, {400, 400});
    item->gameObject().addComponent<Handles<BeginDragLog, DragLog>>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " moved " << c.move);
        Camera::main().setScreenSize(c.width, c.height);
        eventLog().clear();
        // Read after the resize, because the item's place in pixels depends on the screen size.
        Vec2 start = screenPointOf(item->gameObject());
        press(*engine, start);
        moveTo(*engine, start + Vec2{0, c.move});
        release(*engine, start);
        EXPECT_EQ(!eventLog().empty(), c.drags);
    }
}

TEST_F(EventSystemTest, DraggingTheListAroundAButtonCancelsTheButtonsPress) {
    Image* list = box("List", {0, 0}, {800, 800});
    list->gameObject().addComponent<Handles<BeginDragLog, DragLog, EndDragLog>>();
    box("Button", {0, 0}, {200, 200}, &list->transform())->gameObject().addComponent<PressLog>();
    // Moves of 20 pixels each, so the first passes the threshold. The button has no drag handler
    // but its parent list has one: the button gets its up before the list's drag begins, and no
    // click follows.
    drag(*engine, px({0, 0}), px({0, 60}), 3);
    EXPECT_EQ(eventLog(), log({"Button.down", "Button.up", "List.beginDrag", "List.drag",
                               "List.drag", "List.drag", "List.endDrag"}));
}

TEST_F(EventSystemTest, EnterAndExitFollowTheHoveredObjectAndItsAncestors) {
    GameObject* group = GameObject::create("Group", &canvas->transform());
    group->addComponent<HoverLog>();
    box("A", {-300, 0}, {200, 200}, &group->transform())->gameObject().addComponent<HoverLog>();
    box("B", {300, 0}, {200, 200}, &group->transform())->gameObject().addComponent<HoverLog>();
    moveTo(*engine, px({-300, 0}));
    // Enter runs from the hit object outwards to its ancestors, and exit below takes the same
    // order.
    EXPECT_EQ(eventLog(), log({"A.enter", "Group.enter"}));
    eventLog().clear();
    moveTo(*engine, px({-250, 10}));
    EXPECT_TRUE(eventLog().empty()) << "moving inside the same object";
    // Both boxes have the group as their ancestor, so it gets neither event on the way from A to
    // B.
    moveTo(*engine, px({300, 0}));
    EXPECT_EQ(eventLog(), log({"A.exit", "B.enter"})) << "the group is still hovered";
    eventLog().clear();
    moveTo(*engine, px({0, 400}));
    EXPECT_EQ(eventLog(), log({"B.exit", "Group.exit"}));
}

TEST_F(EventSystemTest, BackKeyReadsDownForExactlyOneFrame) {
    // Reads the key from inside update and notes the number of each frame in which it is down, so
    // that length and timing can both be checked.
    struct Watcher : Component {
        std::vector<uint64_t> frames;
        void update() override {
            if (Input::getKeyDown(Key::Back)) frames.push_back(Engine::get().time().frameCount());
        }
    };
    auto* watcher = GameObject::create("Watcher")->addComponent<Watcher>();
    frames(1);
    system->backKey();
    EXPECT_FALSE(Input::getKeyDown(Key::Back)) << "queued input waits for the next frame";
    frames(3);
    ASSERT_EQ(watcher->frames.size(), 1u);
    // The key was seen in the first of the three frames, so two more have been counted since.
    EXPECT_EQ(watcher->frames[0], engine->time().frameCount() - 2);
    EXPECT_FALSE(Input::getKeyDown(Key::Back));

    struct KeyCase {
        SDL_Scancode scancode;
        Uint8 repeat;
        bool back;
    };
    const KeyCase keys[] = {{SDL_SCANCODE_ESCAPE, 0, true},
                            {SDL_SCANCODE_AC_BACK, 0, true},
                            {SDL_SCANCODE_ESCAPE, 1, false},
                            {SDL_SCANCODE_SPACE, 0, false}};
    for (const KeyCase& k : keys) {
        SCOPED_TRACE(SDL_GetScancodeName(k.scancode));
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = k.scancode;
        e.key.repeat = k.repeat;
        system->handleSdlEvent(e);
        // Each event gets its own frame, and the down state of the key before has ended by then,
        // so an expected false is a real test.
        frames(1);
        EXPECT_EQ(Input::getKeyDown(Key::Back), k.back);
    }
}

// Builds the event SDL sends for a finger. Its coordinates are fractions of the window, 0 to 1
// from the top left, not pixels.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Builds a left-button event in window pixels. The which field names the mouse; SDL_TOUCH_MOUSEID
// there marks one that SDL made up from a touch.
SDL_Event mouseButton(Uint32 type, Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST_F(EventSystemTest, OneTouchIsOnePointer) {
    box("Target", {0, 0}, {1920, 1080})
        ->gameObject()
        .addComponent<Handles<DownLog, UpLog, ClickLog, EnterLog, ExitLog>>();
    // A touch arrives as finger events and as a mouse made up from them; only the finger counts.
    system->handleSdlEvent(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 480, 270));
    frames(1);
    EXPECT_FALSE(Input::isPointerDown());
    system->handleSdlEvent(fingerEvent(SDL_FINGERDOWN, 7, 0.25f, 0.25f));
    frames(1);
    EXPECT_EQ(Input::touchCount(), 1);
    // 0.25 * 1920 = 480 across; y is flipped, so a quarter of the way down becomes 0.75 * 1080 =
    // 810 up.
    EXPECT_EQ(Input::pointerPosition(), (Vec2{480, 810})) << "bottom-left origin, in pixels";

    // A second finger, or the real mouse, is ignored while the first finger is down.
    system->handleSdlEvent(fingerEvent(SDL_FINGERDOWN, 8, 0.75f, 0.75f));
    system->handleSdlEvent(fingerEvent(SDL_FINGERMOTION, 8, 0.8f, 0.8f));
    system->handleSdlEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 0, 100, 100));
    // The whole life of finger 8 passes in one frame, and its up must not be taken for that of
    // finger 7.
    system->handleSdlEvent(fingerEvent(SDL_FINGERUP, 8, 0.8f, 0.8f));
    frames(1);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::isPointerDown());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{480, 810}));

    system->handleSdlEvent(mouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 480, 270));
    system->handleSdlEvent(fingerEvent(SDL_FINGERUP, 7, 0.25f, 0.25f));
    frames(1);
    EXPECT_FALSE(Input::isPointerDown());
    EXPECT_EQ(eventLog(),
              log({"Target.enter", "Target.down", "Target.up", "Target.click", "Target.exit"}))
        << "a lifted finger hovers over nothing";

    // With multi-touch on, each finger is its own pointer.
    Input::setMultiTouchEnabled(true);
    system->handleSdlEvent(fingerEvent(SDL_FINGERDOWN, 7, 0.25f, 0.25f));
    system->handleSdlEvent(fingerEvent(SDL_FINGERDOWN, 8, 0.75f, 0.75f));
    frames(1);
    EXPECT_EQ(Input::touchCount(), 2);
    // Pointers are numbered from 0, so 1 is finger 8: 0.75 * 1920 = 1440, and 0.25 * 1080 = 270
    // from the bottom.
    EXPECT_EQ(system->pointerPosition(1), (Vec2{1440, 270}));
}

TEST_F(EventSystemTest, TheMouseIsThePointerInWindowPixels) {
    box("Target", {-660, 240}, {200, 200})->gameObject().addComponent<PressLog>();
    // Window pixels count from the top-left: (300, 300) is canvas (-660, 240).
    system->handleSdlEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 0, 300, 300));
    // Press and release arrive in the same frame and still make a full click, as the queue is
    // worked through in order.
    system->handleSdlEvent(mouseButton(SDL_MOUSEBUTTONUP, 0, 300, 300));
    auto right = mouseButton(SDL_MOUSEBUTTONDOWN, 0, 300, 300);
    right.button.button = SDL_BUTTON_RIGHT;
    system->handleSdlEvent(right);
    frames(1);
    EXPECT_EQ(eventLog(), log({"Target.down", "Target.up", "Target.click"}));
    EXPECT_FALSE(Input::isPointerDown()) << "only the left button presses";
}

TEST_F(EventSystemTest, TouchesOutsideTheScreenHitNothingAndDragsAreClamped) {
    box("Backdrop", {0, 0}, {1920, 1080})->gameObject().addComponent<PressLog>();
    // NaN makes every ordered comparison false, so asking whether a point is outside the screen
    // wouldn't catch it; asking whether it is inside does.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Vec2 outside[] = {{-50, 500}, {5000, 500}, {500, -1}, {500, 99999}, {nan, 10}};
    for (Vec2 p : outside) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        eventLog().clear();
        tap(*engine, p);
        EXPECT_TRUE(eventLog().empty());
        EXPECT_FALSE(Input::isPointerDown());
    }
    // Outside a letterboxed view, too: a 4:3 window has bars above and below.
    Camera::main().setScreenSize(1440, 1080);
    // The 16:9 view is 1440 by 810 here, which leaves bars of 135 pixels; y = 50 is in the lower
    // one.
    tap(*engine, {720, 50});
    EXPECT_TRUE(eventLog().empty());
    Camera::main().setScreenSize(1920, 1080);

    Image* item = box("Item", {0, 0}, {200, 200});
    auto* dragged = item->gameObject().addComponent<DraggableLog>();
    press(*engine, px({0, 0}));
    // Past the right edge during a drag, x is held at 1920 while y = 600 goes through unchanged.
    moveTo(*engine, {2500, 600});
    EXPECT_EQ(dragged->lastPosition, (Vec2{1920, 600}));
    // NaN can't be clamped to an edge, so the last good position stands.
    moveTo(*engine, {nan, nan});
    EXPECT_EQ(dragged->lastPosition, (Vec2{1920, 600}));
    release(*engine, {-400, -400});
    EXPECT_EQ(Input::pointerPosition(), (Vec2{0, 0}));
}

TEST_F(EventSystemTest, ATargetDestroyedWhilePressedGetsNothingMore) {
    Image* item = box("Item", {0, 0}, {200, 200});
    item->gameObject().addComponent<DraggableLog>();
    press(*engine, px({0, 0}));
    GameObject::destroy(&item->gameObject());
    // The frame completes the destruction while the press is still held. The 100-pixel move would
    // otherwise start a drag, and the release would write an up.
    frames(1);
    moveTo(*engine, px({100, 0}));
    release(*engine, px({100, 0}));
    EXPECT_EQ(eventLog(), log({"Item.down"}));
    EXPECT_FALSE(Input::isPointerDown());
}

TEST_F(EventSystemTest, AFloodOfTapsInOneFrameIsProcessedInOrder) {
    box("A", {-300, 0}, {200, 200})->gameObject().addComponent<PressLog>();
    box("B", {300, 0}, {200, 200})->gameObject().addComponent<PressLog>();
    std::vector<std::string> expected;
    for (int i = 0; i < 50; ++i) {
        // Taps alternate between A and B, so a lost or swapped one shows up against the expected
        // list of 150 lines.
        const char* name = i % 2 ? "B" : "A";
        Vec2 at = px({i % 2 ? 300.0f : -300.0f, 0});
        system->pointerDown(at);
        system->pointerUp(at);
        for (const char* e : {".down", ".up", ".click"}) expected.push_back(std::string(name) + e);
    }
    frames(1);
    EXPECT_EQ(eventLog(), expected);
    // Down and up are reported for the whole frame, so both read true, while isPointerDown gives
    // the state after the last release.
    EXPECT_TRUE(Input::getPointerDown());
    EXPECT_TRUE(Input::getPointerUp());
    EXPECT_FALSE(Input::isPointerDown());
    frames(1);
    EXPECT_FALSE(Input::getPointerDown());
}

TEST_F(EventSystemTest, AMaskHidesChildrenOutsideItsRectangle) {
    // Lies behind everything, so a hit that the mask cuts off lands here and doesn't give null.
    box("Backdrop", {0, 0}, {1920, 1080});
    GameObject* viewport = GameObject::create("Viewport", &canvas->transform());
    auto* mask = viewport->addComponent<RectMask2D>();
    // Centred on the canvas, the mask lets through -200 to 200. ScrolledAway starts out at 425 to
    // 575, wholly outside.
    mask->width = 400;
    mask->height = 400;
    GameObject* content = GameObject::create("Content", &viewport->transform());
    box("Shown", {0, 0}, {150, 150}, &content->transform());
    box("ScrolledAway", {500, 0}, {150, 150}, &content->transform());
    EXPECT_EQ(system->raycast(px({0, 0}))->name(), "Shown");
    EXPECT_EQ(system->raycast(px({500, 0}))->name(), "Backdrop");
    // Scrolling left by 500 swaps the two: ScrolledAway comes to the centre and Shown to -500, out
    // of the mask.
    content->transform().setLocalPosition({-500, 0, 0});
    EXPECT_EQ(system->raycast(px({0, 0}))->name(), "ScrolledAway");
    EXPECT_EQ(system->raycast(px({-500, 0}))->name(), "Backdrop");
    // A mask that is switched off cuts nothing, so the child at -500 can be hit again.
    mask->setEnabled(false);
    EXPECT_EQ(system->raycast(px({-500, 0}))->name(), "Shown");
}

}  // namespace eng::test
