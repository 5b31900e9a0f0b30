/*
 * Drives a button with pointer presses and releases and checks its clicks, its size while pressed
 * and the tint of its graphic. The fixture places one image with a button in the middle of the
 * canvas and counts clicks with a first listener. A press shrinks the button to 95 percent, and a
 * release over it restores the size and runs the listeners.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/ui/Button.h"

namespace eng::test {

class ButtonTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        image = box("Play", {0, 0}, {300, 200});
        // The channels differ, so a tint put on the wrong one would show.
        image->color = {1.0f, 0.8f, 0.6f, 1.0f};
        button = image->gameObject().addComponent<Button>();
        button->onClick.addListener([this] { ++clicks; });
    }
    Vec3 scale() const { return button->transform().localScale(); }

    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ClickRunsTheListenersInOrderAndThePressGivesALittle) {
    std::vector<int> order;
    button->onClick.addListener([&] { order.push_back(2); });
    // Removing listeners from inside a click must not upset the click under way: listener 4 still
    // runs. The next tap finds an empty list, so clicks stays at 1.
    button->onClick.addListener([&] {
        order.push_back(3);
        button->onClick.removeAllListeners();  // during the call: the rest still run this time
    });
    button->onClick.addListener([&] { order.push_back(4); });
    press(*engine, px({0, 0}));
    EXPECT_TRUE(button->isPressed());
    EXPECT_FLOAT_EQ(scale().x, 0.95f);
    EXPECT_FLOAT_EQ(scale().y, 0.95f);
    EXPECT_EQ(clicks, 0) << "a click needs the release";
    release(*engine, px({0, 0}));
    EXPECT_EQ(scale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(order, (std::vector<int>{2, 3, 4}));
    tap(*engine, px({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->onClick.listenerCount(), 0);
}

// The size must come back however the press ends, or the button would stay small and shrink
// further with the next press. Only a release over a button that is still visible and interactable
// counts as a click.
TEST_F(ButtonTest, EveryWayAPressEndsRestoresTheSize) {
    struct Case {
        const char* name;
        std::function<void()> end;
        int clicks;
    };
    const Case cases[] = {
        {"released over it",
         [this] {
             release(*engine, px({0, 0}));
         },
         1},
        {"released elsewhere",
         [this] {
             release(*engine, px({600, 0}));
         },
         0},
        {"hidden while pressed",
         [this] {
             // The release comes while the button is hidden. Showing it again afterwards readies
             // it for the next case.
             button->gameObject().setActive(false);
             release(*engine, px({0, 0}));
             button->gameObject().setActive(true);
         },
         0},
        {"made not interactable while pressed",
         [this] {
             button->setInteractable(false);
             release(*engine, px({0, 0}));
             button->setInteractable(true);
         },
         0},
    };
    // A scale other than 1 shows that the press multiplies it, 2 * 0.95 = 1.9, and that the old
    // value returns instead of a plain 1.
    button->transform().setLocalScale({2, 2, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        press(*engine, px({0, 0}));
        EXPECT_FLOAT_EQ(scale().x, 1.9f);
        c.end();
        EXPECT_FALSE(button->isPressed());
        EXPECT_EQ(scale(), (Vec3{2, 2, 1}));
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(ButtonTest, NotInteractableDimsItsGraphicAndIgnoresThePointer) {
    const Color normal = image->color;
    button->setInteractable(false);
    const Color t = button->disabledTint;
    EXPECT_EQ(image->color,
              (Color{normal.r * t.r, normal.g * t.g, normal.b * t.b, normal.a * t.a}));
    // The tint multiplies the colour, so a repeated call must leave it alone or the graphic would
    // darken each time.
    button->setInteractable(false);
    EXPECT_EQ(image->color, (Color{normal.r * t.r, normal.g * t.g, normal.b * t.b, normal.a * t.a}))
        << "dimmed once, not twice";
    press(*engine, px({0, 0}));
    EXPECT_EQ(scale(), (Vec3{1, 1, 1}));
    release(*engine, px({0, 0}));
    EXPECT_EQ(clicks, 0);

    button->setInteractable(true);
    EXPECT_EQ(image->color, normal);
    tap(*engine, px({0, 0}));
    EXPECT_EQ(clicks, 1);

    // A separate target graphic (the icon on a plain frame) is the one dimmed.
    Image* icon = box("Icon", {0, 0}, {100, 100}, &button->transform());
    // Changed while the button is interactable, so the frame has its normal colour and keeps it.
    // The icon's alpha of 1 becomes the tint's alpha.
    button->targetGraphic = icon;
    button->setInteractable(false);
    EXPECT_EQ(image->color, normal);
    EXPECT_EQ(icon->color.a, t.a);
    tap(*engine, px({0, 0}));
    EXPECT_EQ(clicks, 1) << "a tap on the icon reaches the button, which ignores it";
}

}  // namespace eng::test
