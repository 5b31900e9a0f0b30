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
};

constexpr Setting kSettings[] = {
    {"PrivacyPolicy", "VELVETMANE_PRIVACY_POLICY", &ServiceSettings::PrivacyPolicy},
    {"MoreGames", "VELVETMANE_MORE_GAMES", &ServiceSettings::MoreGames},
    {"StorePrefix", "VELVETMANE_STORE_PREFIX", &ServiceSettings::StorePrefix},
    {"PackageName", "VELVETMANE_PACKAGE_NAME", &ServiceSettings::PackageName},
};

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
        this->*(setting->field) = std::string(value);
    }
    return faulty;
}

void ServiceSettings::applyEnvironment() {
    for (const Setting& s : kSettings)
        if (const char* value = SDL_getenv(s.environment))
            this->*(s.field) = std::string(trimmed(value));
}

}  // namespace game
