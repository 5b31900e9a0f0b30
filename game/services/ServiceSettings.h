#pragma once
// The addresses the services open in the browser, read from assets/config/services.txt:
//   # a comment
//   PrivacyPolicy = https://...
// one key=value a line (the value is everything after the first '=', trimmed, so addresses may
// hold '=' themselves). An environment variable overrides each key for one run, even to an empty
// value: VELVETMANE_PRIVACY_POLICY, VELVETMANE_MORE_GAMES, VELVETMANE_STORE_PREFIX and
// VELVETMANE_PACKAGE_NAME. A key nobody sets stays empty, and the facade treats an empty address
// as missing. Unknown keys and lines without '=' are logged and skipped. An address is used only
// when it begins with "https://" and the package identifier only when it is letters, digits, dots
// and underscores; anything else (from the file or the environment) is refused with a log line.
#include <string>
#include <string_view>

namespace game {

class ServiceSettings {
  public:
    std::string PrivacyPolicy;
    std::string MoreGames;
    /// The app store's address for an app, up to where the package identifier follows.
    std::string StorePrefix;
    /// The application's package identifier.
    std::string PackageName;

    /// The file's settings with the environment's overrides; a missing file is logged.
    static ServiceSettings load(const std::string& path);
    /// The settings file of the game's assets.
    static std::string defaultPath();

    /// Applies key=value lines over these settings; source names them in log lines. Returns how
    /// many lines were skipped as faulty.
    int apply(std::string_view text, const std::string& source);
    /// Applies the environment variables that are set.
    void applyEnvironment();
};

}  // namespace game
