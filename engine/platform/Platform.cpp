/*
 * Hands links and the screen saver setting to SDL, and toasts to the presenter if one is set.
 * Links and toasts are also recorded in the single shared instance.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>

namespace eng {

Platform& Platform::get() {
    static Platform platform;
    return platform;
}

bool Platform::openUrl(const std::string& url) {
    if (url.empty()) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "asked to open an empty link");
        return false;
    }
    // Recorded before the attempt, so the list also holds links that failed to open.
    openedUrls_.push_back(url);
    if (!openInBrowser_) {
        SDL_Log("link (not opened in this run): %s", url.c_str());
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "could not open %s: %s", url.c_str(),
                    SDL_GetError());
        return false;
    }
    return true;
}

void Platform::showToast(const std::string& text, ToastLength length) {
    toasts_.push_back(text);
    SDL_Log("toast: %s", text.c_str());
    if (toastPresenter) toastPresenter(text, length == ToastLength::Long ? 3.5f : 2.0f);
}

void Platform::keepScreenAwake(bool awake) {
    keepAwake_ = awake;
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

// Assigning a fresh object drops toastPresenter too, so later toasts are only recorded and logged
// until one is set again.
void Platform::resetForTests() {
    *this = Platform();
}

}  // namespace eng
