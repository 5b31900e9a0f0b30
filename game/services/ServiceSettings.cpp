#include "game/services/ServiceSettings.h"

#include <SDL.h>

#include "engine/audio/FileBytes.h"
#include "engine/render/Sprite.h"

namespace game {
namespace {

struct Setting {
    std::string_view key;
    const char* environment;
    std::string ServiceSettings::*field;
    bool isAddress;  // else a package identifier, appended to the store's address
};

constexpr Setting kSettings[] = {
    {"PrivacyPolicy", "VELVETMANE_PRIVACY_POLICY", &ServiceSettings::PrivacyPolicy, true},
    {"MoreGames", "VELVETMANE_MORE_GAMES", &ServiceSettings::MoreGames, true},
    {"StorePrefix", "VELVETMANE_STORE_PREFIX", &ServiceSettings::StorePrefix, true},
    {"PackageName", "VELVETMANE_PACKAGE_NAME", &ServiceSettings::PackageName, false},
};

// Why a value must not be handed to the browser, or null. The browser is started with the address
// as an argument, so one beginning with '-' would be read as an option of its own, and anything
// but a secure web address could open a local file or another program.
const char* refusalOf(const Setting& setting, std::string_view value) {
    if (value.empty()) return nullptr;  // unset: the facade says the link is missing
    if (value.front() == '-') return "begins with '-'";
    for (unsigned char c : value)
        if (c <= ' ' || c == 0x7f) return "holds a space or a control character";
    if (setting.isAddress) return value.starts_with("https://") ? nullptr : "is not https://";
    for (unsigned char c : value)
        if (!SDL_isalnum(c) && c != '.' && c != '_') return "is not a package identifier";
    return nullptr;
}

// Stores the value unless it is refused; a refusal keeps the value before and is logged.
bool assign(ServiceSettings& settings, const Setting& setting, std::string_view value,
            const std::string& from) {
    if (const char* why = refusalOf(setting, value)) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "services: %s refuses %.*s '%.*s': it %s",
                    from.c_str(), int(setting.key.size()), setting.key.data(), int(value.size()),
                    value.data(), why);
        return false;
    }
    settings.*(setting.field) = std::string(value);
    return true;
}

std::string_view trimmed(std::string_view s) {
    constexpr std::string_view space = " \t\r\n";
    std::size_t first = s.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

}  // namespace

ServiceSettings ServiceSettings::load(const std::string& path) {
    ServiceSettings settings;
    std::string text;
    if (eng::readFileBytes(path, text))
        settings.apply(text, path);
    else
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "services: no settings at %s; links stay empty unless the environment sets "
                    "them",
                    path.c_str());
    settings.applyEnvironment();
    return settings;
}

std::string ServiceSettings::defaultPath() {
    return eng::Sprite::assetRoot() + "/config/services.txt";
}

int ServiceSettings::apply(std::string_view text, const std::string& source) {
    int faulty = 0;
    int number = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        if (line.empty() || line.front() == '#') continue;
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "services: %s line %d has no '=': %.*s",
                        source.c_str(), number, int(line.size()), line.data());
            ++faulty;
            continue;
        }
        std::string_view key = trimmed(line.substr(0, equals));
        std::string_view value = trimmed(line.substr(equals + 1));
        const Setting* setting = nullptr;
        for (const Setting& s : kSettings)
            if (s.key == key) setting = &s;
        if (!setting) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "services: %s line %d: unknown key '%.*s'",
                        source.c_str(), number, int(key.size()), key.data());
            ++faulty;
            continue;
        }
        if (!assign(*this, *setting, value, source + " line " + std::to_string(number))) ++faulty;
    }
    return faulty;
}

void ServiceSettings::applyEnvironment() {
    for (const Setting& s : kSettings)
        if (const char* value = SDL_getenv(s.environment))
            assign(*this, s, trimmed(value), s.environment);
}

}  // namespace game
