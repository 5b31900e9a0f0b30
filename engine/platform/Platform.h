#pragma once
// Services of the device the game runs on: links in the browser, toasts, internet reachability,
// keeping the screen awake and quitting. Everything goes through SDL so phones need no changes.
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Platform {
  public:
    enum class ToastLength { Short, Long };

    /// The services of the running game.
    static Platform& get();

    /// Opens a link in the browser; an empty link logs and does nothing. Returns false on failure.
    bool openUrl(const std::string& url);
    /// Headless runs and tests record links instead of starting a browser.
    void setOpenUrlsInBrowser(bool open) { openInBrowser_ = open; }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    /// Shows a short (2 s) or long (3.5 s) message over everything.
    void showToast(const std::string& text, ToastLength length = ToastLength::Short);
    /// Called by the toast view to draw the newest message.
    std::function<void(const std::string&, float seconds)> toastPresenter;
    const std::vector<std::string>& toastsShown() const { return toasts_; }

    /// Whether the game may reach the internet; a setting (an offline run reports false).
    bool isInternetReachable() const { return reachable_; }
    void setInternetReachable(bool reachable) { reachable_ = reachable; }

    /// Stops the screen from dimming while the game runs.
    void keepScreenAwake(bool awake);
    bool screenKeptAwake() const { return keepAwake_; }

    /// Asks the main loop to end after this frame, as the player quitting would.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void resetForTests();
    /// Forgets a quit request (a soak run starts the next session in place).
    void resetQuitRequest() { quitRequested_ = false; }

  private:
    bool openInBrowser_ = true;
    bool reachable_ = true;
    bool keepAwake_ = false;
    bool quitRequested_ = false;
    std::vector<std::string> openedUrls_;
    std::vector<std::string> toasts_;
};

}  // namespace eng
