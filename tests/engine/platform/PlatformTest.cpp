// Device services as the game uses them: toasts over everything, links, reachability.
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/platform/ToastView.h"
#include "support/EngineFixture.h"

namespace eng::test {

// Platform is one object shared by the whole process, so it is reset before and after each test;
// otherwise toasts, links or a quit request would carry over into the next one.
class PlatformTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::get().resetForTests();
        openEmptyScene();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Platform::get().resetForTests();
    }
};

TEST_F(PlatformTest, AToastShowsItsTextForItsLengthEvenWhileTheGameIsPaused) {
    ToastView* view = ToastView::create();
    frames(1);
    // Scaled time now stands still, so the toast has to count real time to end at all.
    engine->time().setTimeScale(0.0f);  // a dialog may have paused play
    Platform::get().showToast("Sorry, No Internet Connection!", Platform::ToastLength::Long);
    frames(1);
    EXPECT_TRUE(view->visible());
    EXPECT_EQ(view->currentText(), "Sorry, No Internet Connection!");
    // A long toast must last past 3.0 seconds and be gone by about 3.6; the short one below is
    // bracketed the same way, between 1.9 and 2.1.
    seconds(3.0f);
    EXPECT_TRUE(view->visible());
    seconds(0.6f);
    EXPECT_FALSE(view->visible());

    Platform::get().showToast("PrivacyPolicy is missing!");
    seconds(1.9f);
    EXPECT_TRUE(view->visible());
    seconds(0.2f);
    EXPECT_FALSE(view->visible()) << "a short toast lasts two seconds";
    // The record keeps toasts that have already gone from the screen.
    EXPECT_EQ(Platform::get().toastsShown().size(), 2u);
}

TEST_F(PlatformTest, LinksAreRecordedWhenNotOpenedAndEmptyOnesRefused) {
    Platform& p = Platform::get();
    p.setOpenUrlsInBrowser(false);
    // With the browser off, a link still counts as opened and is only recorded; the empty one
    // returns false and leaves no entry.
    EXPECT_TRUE(p.openUrl("https://example.org/privacy"));
    EXPECT_FALSE(p.openUrl(""));
    EXPECT_EQ(p.openedUrls(), (std::vector<std::string>{"https://example.org/privacy"}));
    p.setInternetReachable(false);
    EXPECT_FALSE(p.isInternetReachable());
    // Quitting only raises a request here, so the test runs on and can read it.
    p.quit();
    EXPECT_TRUE(p.quitRequested());
}

}  // namespace eng::test
