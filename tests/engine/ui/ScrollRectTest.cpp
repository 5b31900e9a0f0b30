/*
 * Scrolls a list by dragging, by normalized position, through a scrollbar and by flicks, and
 * checks where the content comes to rest. Up to the flick test inertia is off, so the content
 * stops with the finger. The content's local y runs from 150 at the top to 750 at the bottom, and
 * the normalized position is (750 - y) / 600, so 1 is the top and 0 the bottom. Each change also
 * reaches the listeners with the new position.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace eng::test {

// A 400 x 300 view centred at canvas (0, -300) over a column of six 150-high buttons: 900 high,
// so 600 of it is hidden. The content starts with its top at the view's top (local y 150).
class ScrollRectTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        Image* view = box("List", {0, -300}, {400, 300});
        view->color.a = 0.0f;  // see-through, but it takes drags between items
        // The mask is as large as the view, and items outside it can be neither seen nor hit.
        auto* mask = view->gameObject().addComponent<RectMask2D>();
        mask->width = 400;
        mask->height = 300;
        scroll = view->gameObject().addComponent<ScrollRect>();
        content = GameObject::create("Content", &view->transform());
        content->transform().setLocalPosition({0, 150, 0});
        scroll->content = content;
        // Left, bottom, width and height in the content's own units: the top edge is at 0, and the
        // items hang down to -900.
        scroll->contentBounds = {-200, -900, 400, 900};
        scroll->inertia = false;
        for (int i = 0; i < 6; ++i) {
            // Item i covers 150 units below the one before: the first is centred at -75, the last
            // at -825, ending on the lower edge of the bounds.
            Image* item = box("Item" + std::to_string(i), {0, -75.0f - 150.0f * i}, {400, 150},
                              &content->transform());
            auto* b = item->gameObject().addComponent<Button>();
            b->onClick.addListener([this, i] { clicked.push_back(i); });
            items.push_back(item);
        }
        scroll->onValueChanged.addListener([this](Vec2 p) { reported.push_back(p); });
        frames(1);
    }
    float contentY() const { return content->transform().localPosition().y; }
    static Vec2 centre() { return px({0, -300}); }

    ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;
    std::vector<Image*> items;
    std::vector<int> clicked;
    std::vector<Vec2> reported;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithTheFingerUpToItsEdges) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "the top shows";
    // The content follows the finger one to one, 150 + 300 = 450, which is half of the 600 that
    // can scroll.
    drag(*engine, centre(), centre() + Vec2{0, 300}, 6);
    EXPECT_NEAR(contentY(), 450.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5f);
    EXPECT_TRUE(clicked.empty()) << "the drag began on a button but scrolled the list";
    EXPECT_EQ(items[2]->transform().localScale(), (Vec3{1, 1, 1}));

    // Would lead to 1250 if nothing stopped it.
    drag(*engine, centre(), centre() + Vec2{0, 800}, 4);
    EXPECT_NEAR(contentY(), 750.0f, 1e-3f) << "the bottom edge stops at the view's bottom";
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    // Half-way is 450, which leaves 300 to the top edge; the drag goes further and must stop at
    // 150.
    scroll->setVerticalNormalizedPosition(0.5f);
    drag(*engine, centre() + Vec2{0, 140}, centre() + Vec2{0, -400}, 4);  // 380 px down
    EXPECT_NEAR(contentY(), 150.0f, 1e-3f);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), (Vec2{0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f) << "as wide as the view";
}

TEST_F(ScrollRectTest, NormalizedPositionsAndALinkedScrollbar) {
    Image* track = box("Bar", {230, -300}, {20, 300});
    auto* bar = track->gameObject().addComponent<Scrollbar>();
    bar->direction = Scrollbar::Direction::BottomToTop;
    bar->handle = box("Handle", {0, 0}, {20, 20}, &track->transform());
    // Linking sets the bar at once: 300 of 900 units show, so its size is a third, and its value
    // is 1 at the top.
    scroll->setVerticalScrollbar(bar);
    EXPECT_FLOAT_EQ(bar->size(), 1.0f / 3.0f) << "a third of the list shows";
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);

    scroll->setVerticalNormalizedPosition(0.25f);
    // 750 - 0.25 * 600 = 600.
    EXPECT_NEAR(contentY(), 600.0f, 1e-3f);
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    EXPECT_EQ(reported.back(), (Vec2{0.0f, 0.25f}));

    // The link works both ways: here the bar moves the content.
    bar->setValue(1.0f);  // as when the child drags the bar
    EXPECT_NEAR(contentY(), 150.0f, 1e-3f);
    scroll->setVerticalNormalizedPosition(7.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    // NaN fails each comparison, so it can slip through a plain clamp. It must leave the position
    // as it was.
    scroll->setVerticalNormalizedPosition(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    // A list shorter than its view stays at the top left and does not move.
    scroll->contentBounds = {0, -100, 200, 100};
    scroll->setVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(contentY(), 150.0f, 1e-3f);
    EXPECT_NEAR(content->transform().localPosition().x, -200.0f, 1e-3f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    EXPECT_FLOAT_EQ(bar->size(), 1.0f);
    drag(*engine, centre(), centre() + Vec2{100, 100}, 4);
    EXPECT_NEAR(contentY(), 150.0f, 1e-3f);
}

TEST_F(ScrollRectTest, SwitchedOffDirectionsIgnoreTheirPartOfADrag) {
    struct Case {
        bool horizontal, vertical;
        Vec2 moved;
    };
    const Case cases[] = {
        {true, true, {-200, 200}},
        {false, true, {0, 200}},
        {true, false, {-200, 0}},
        {false, false, {0, 0}},
    };
    // 1200 wide leaves 800 hidden to the right. The bounds still begin at -200, so x 0 is the left
    // end and a drag of -200 stays within range.
    scroll->contentBounds = {-200, -900, 1200, 900};  // wider than the view, too
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "horizontal " << c.horizontal << " vertical " << c.vertical);
        content->transform().setLocalPosition({0, 150, 0});
        scroll->horizontal = c.horizontal;
        scroll->vertical = c.vertical;
        drag(*engine, centre(), centre() + Vec2{-200, 200}, 5);
        Vec3 at = content->transform().localPosition();
        EXPECT_NEAR(at.x, c.moved.x, 1e-3f);
        EXPECT_NEAR(at.y, 150.0f + c.moved.y, 1e-3f);
    }
}

TEST_F(ScrollRectTest, ScrolledOutItemsCannotBeHit) {
    tap(*engine, screenPointOf(items[0]->gameObject()));
    EXPECT_EQ(clicked, (std::vector<int>{0}));
    scroll->setVerticalNormalizedPosition(0.0f);
    Vec2 gone = screenPointOf(items[0]->gameObject());
    // With the list at the bottom, item 0 is centred 675 above the middle of the view. It must
    // still be on the screen, or the missed hit would prove nothing about the mask.
    ASSERT_TRUE(Camera::main().viewport().contains(gone)) << "still on the screen, above the view";
    EXPECT_EQ(system->raycast(gone), nullptr);
    tap(*engine, gone);
    // Item 5 is now 75 below the middle of the view and can be tapped.
    tap(*engine, screenPointOf(items[5]->gameObject()));
    EXPECT_EQ(clicked, (std::vector<int>{0, 5}));
}

TEST_F(ScrollRectTest, AFlickGlidesOnSlowsDownAndStopsAtTheEdge) {
    scroll->inertia = true;
    // Three moves of equal size, then a release where the last one ended, so the speed comes from
    // the moves alone.
    auto flick = [&](float step) {
        press(*engine, centre());
        for (int i = 1; i <= 3; ++i) moveTo(*engine, centre() + Vec2{0, step * i});
        release(*engine, centre() + Vec2{0, step * 3});
    };
    flick(20);
    float released = contentY();
    EXPECT_GT(scroll->velocity().y, 0.0f);
    frames(10);
    float gliding = contentY();
    EXPECT_GT(gliding, released + 20.0f);
    seconds(5);
    // Exactly zero: the glide is cut off once it is slow enough, and the content then stands
    // still.
    EXPECT_EQ(scroll->velocity(), (Vec2{}));
    float rest = contentY();
    EXPECT_GT(rest, gliding);
    // Short of the bottom at 750, so the glide ended by slowing down and not at the edge.
    EXPECT_LT(rest, 750.0f);
    frames(10);
    EXPECT_EQ(contentY(), rest);

    // A touch on the gliding list stops it under the finger.
    flick(20);
    // No release yet: ten frames with the finger down and still must not move the content.
    press(*engine, centre());
    float held = contentY();
    frames(10);
    EXPECT_EQ(contentY(), held);
    release(*engine, centre());

    // Paused time pauses the glide; a big flick ends exactly at the bottom edge.
    flick(60);
    // The glide runs on scaled time, so it holds its place at scale 0 and goes on when the scale
    // returns to 1.
    engine->time().setTimeScale(0.0f);
    float paused = contentY();
    frames(30);
    EXPECT_EQ(contentY(), paused);
    engine->time().setTimeScale(1.0f);
    seconds(1);  // long before the glide would have slowed down by itself
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_EQ(scroll->velocity(), (Vec2{})) << "the edge stops the glide";
}

}  // namespace eng::test
