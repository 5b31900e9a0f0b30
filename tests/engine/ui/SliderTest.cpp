/*
 * Drives a Slider and a Scrollbar with simulated pointer input and direct calls, then checks the
 * value, the placement of the images and the notifications. The fixture builds a track with a fill
 * and a knob over a range of 0 to 10, and its listener gathers what the slider reports in heard,
 * so a test can compare the whole sequence at its end. Positions are written as shares of the
 * track or in canvas units, and px turns them into the screen positions that the pointer helpers
 * take. A frame runs between building a control and the first pointer event.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"

namespace eng::test {

// A 400-wide track centred at canvas (0, 0): canvas x = -200 + 400 * (share of the range).
class SliderTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        Image* track = box("Volume", {0, 0}, {400, 40});
        slider = track->gameObject().addComponent<Slider>();
        fill = box("Fill", {0, 0}, {400, 40}, &track->transform());
        knob = box("Knob", {0, 0}, {60, 60}, &track->transform());
        slider->fillImage = fill;
        slider->handle = &knob->gameObject();
        slider->setRange(0, 10);
        // Added after setRange, so a notification from setting up the range cannot end up in
        // heard.
        slider->onValueChanged.addListener([this](float v) { heard.push_back(v); });
        frames(1);
    }
    // The share is not clamped: 0.25 gives x = -100, and a share above 1 would lie past the right
    // end.
    static Vec2 along(float share) { return px({-200 + 400 * share, 0}); }

    Slider* slider = nullptr;
    Image* fill = nullptr;
    Image* knob = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderTest, APressSetsTheValueAndPlacesFillAndHandle) {
    press(*engine, along(0.25f));
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    EXPECT_FLOAT_EQ(fill->size.x, 100.0f);
    // With its pivot on the left edge the fill starts at -200, and its width of 100 ends at -100,
    // where the knob is centred.
    EXPECT_FLOAT_EQ(fill->transform().localPosition().x, -200.0f) << "the fill grows from the left";
    EXPECT_FLOAT_EQ(fill->pivot.x, 0.0f);
    EXPECT_FLOAT_EQ(knob->transform().localPosition().x, -100.0f);
    moveTo(*engine, along(0.75f));
    release(*engine, along(0.75f));
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    // This press lands on the knob's own image (60 wide at 7.5); the slider above it takes it.
    ASSERT_EQ(system->raycast(along(0.8f)), &knob->gameObject());
    // The knob at 7.5 is centred at x = 100 and covers 70 to 130, so the press at 120 hits it. The
    // value still goes to the finger, 8.0, and the second tap changes nothing and reports nothing.
    tap(*engine, along(0.8f));
    tap(*engine, along(0.8f));
    EXPECT_FLOAT_EQ(slider->value(), 8.0f);
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 7.5f, 8.0f})) << "told once per change";
}

TEST_F(SliderTest, DraggingPastTheEndsClampsTheValue) {
    press(*engine, along(0.5f));
    // Both drag targets are outside the 40-high track as well as past its ends: once pressed, the
    // slider keeps following the pointer.
    moveTo(*engine, px({900, 30}));
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    EXPECT_FLOAT_EQ(fill->size.x, 400.0f);
    moveTo(*engine, px({-900, -30}));
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_FLOAT_EQ(knob->transform().localPosition().x, -200.0f);
    release(*engine, px({-900, -30}));
    EXPECT_EQ(heard, (std::vector<float>{5.0f, 10.0f, 0.0f}));
}

TEST_F(SliderTest, ValuesSetInCodeAndWholeNumbersAndFillAmount) {
    // 4 of 10 puts the knob at -200 + 160 = -40, although no listener is told.
    slider->setValueWithoutNotify(4.0f);
    EXPECT_TRUE(heard.empty());
    EXPECT_FLOAT_EQ(knob->transform().localPosition().x, -40.0f) << "placed all the same";
    slider->setValue(40.0f);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    // The value is 10 here, clamped from 40. Narrowing the range moves it to 5, and that counts as
    // a change, so the listener hears it.
    slider->setRange(0, 5);
    EXPECT_FLOAT_EQ(slider->value(), 5.0f) << "a narrower range pulls the value in";
    EXPECT_EQ(heard, (std::vector<float>{10.0f, 5.0f}));

    slider->wholeNumbers = true;
    // With a Horizontal fill the share goes into fillAmount: the range is still 0 to 5, so 3 gives
    // 0.6.
    fill->fillMethod = Image::FillMethod::Horizontal;
    tap(*engine, along(0.55f));  // 2.75 rounds to 3
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.6f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.6f);
}

TEST_F(SliderTest, AHandleAtEitherEndIsGrabbedAtItsCentreEvenWhenItsPictureTakesNoTouches) {
    Image* track = box("Quiet Volume", {0, -300}, {400, 40});
    auto* quiet = track->gameObject().addComponent<Slider>();
    Image* handle = box("Quiet Knob", {0, 0}, {60, 60}, &track->transform());
    handle->raycastTarget = false;  // a picture only, as a scene draws it
    quiet->handle = &handle->gameObject();
    quiet->setRange(0, 10);
    frames(1);
    for (float end : {0.0f, 10.0f}) {
        quiet->setValue(end);
        const Vec2 centre = px({end == 0.0f ? -200.0f : 200.0f, -300.0f});
        // A little past the track's end, on the handle.
        const Vec2 grip = centre + Vec2{end == 0.0f ? -10.0f : 10.0f, 0.0f};
        // The grip is 10 units off the handle's centre, yet the value follows the pointer itself.
        // From the right end, keeping that offset would finish at x = -10, which is 4.75 and not
        // 5.
        press(*engine, grip);
        moveTo(*engine, px({0, -300}));
        release(*engine, px({0, -300}));
        EXPECT_FLOAT_EQ(quiet->value(), 5.0f) << "dragged from " << end;
    }
}

TEST_F(SliderTest, AScrollbarHandleKeepsItsGripAndTheTrackBringsItOver) {
    struct Case {
        Scrollbar::Direction direction;
        Vec2 axis;  // canvas units along the track per unit
    };
    const Case cases[] = {{Scrollbar::Direction::LeftToRight, {1, 0}},
                          {Scrollbar::Direction::BottomToTop, {0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis.x ? "horizontal" : "vertical");
        // Swapping the components gives the other axis, so the track is 400 x 40 when horizontal
        // and 40 x 400 when vertical.
        Vec2 across{c.axis.y, c.axis.x};
        Image* track = box("Bar", {0, -300}, across * 40 + c.axis * 400);
        auto* bar = track->gameObject().addComponent<Scrollbar>();
        bar->direction = c.direction;
        bar->handle = box("Handle", {0, 0}, {40, 40}, &track->transform());
        // A quarter of the 400 track makes the handle 100 long, which leaves its centre 300 units
        // of travel, from -150 at value 0 to 150 at value 1.
        bar->setSize(0.25f);
        std::vector<float> values;
        bar->onValueChanged.addListener([&](float v) { values.push_back(v); });
        frames(1);
        auto at = [&](float a) { return px(Vec2{0, -300} + c.axis * a); };
        auto handleCentre = [&] {
            Vec3 p = bar->handle->transform().localPosition();
            return c.axis.x ? p.x : p.y;
        };
        EXPECT_FLOAT_EQ(handleCentre(), -150.0f);
        EXPECT_FLOAT_EQ(c.axis.x ? bar->handle->size.x : bar->handle->size.y, 100.0f);
        // Grabbed near its far edge and pulled 150: it moves 150, it does not jump to the finger.
        drag(*engine, at(-110), at(40), 3);
        EXPECT_FLOAT_EQ(handleCentre(), 0.0f);
        // The centre is halfway along its travel: (0 + 150) / 300.
        EXPECT_FLOAT_EQ(bar->value(), 0.5f);
        // A press on the track beside the handle brings the handle's centre there.
        tap(*engine, at(120));
        EXPECT_FLOAT_EQ(handleCentre(), 120.0f);
        EXPECT_FLOAT_EQ(bar->value(), 0.9f);
        // The handle now covers 70 to 170, so this press is on the bare track. A centre at -195
        // would push the handle over the end, so it stops at -150.
        tap(*engine, at(-195));
        EXPECT_FLOAT_EQ(bar->value(), 0.0f) << "clamped at the start";
        EXPECT_EQ(values.back(), 0.0f);
        // The listener refers to this pass's values vector, so the bar is destroyed before that
        // vector goes out of scope.
        GameObject::destroy(&track->gameObject());
        frames(1);
    }
}

}  // namespace eng::test
