/*
 * Turns palette text into two parallel vectors indexed by character number: the colour tokens, and
 * a flag telling whether a line really gave them. load() fetches the text and passes it to
 * parse(), which checks each line as a whole and stores it only when nothing in it is wrong.
 * tokens() relies on the flags to tell a read character from a gap left by growing the vectors.
 */
#include "game/character/PaletteTable.h"

#include <SDL.h>

#include <charconv>
#include <sstream>

#include "engine/audio/FileBytes.h"

namespace game {
namespace {

// Bounds how far one line can grow the table: 63 is the highest number accepted.
constexpr int kMostCharacters = 64;

// The whole word has to be digits, so "8x" fails because the conversion stops before the x.
bool readNumber(const std::string& word, int& out) {
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    return error == std::errc() && end == word.data() + word.size();
}

}  // namespace

PaletteTable PaletteTable::load(const std::string& path) {
    std::string text;
    if (!eng::readFileBytes(eng::Sprite::assetRoot() + "/" + path, text)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "palettes '%s' are missing; unicorns stay uncoloured", path.c_str());
        return {};
    }
    return parse(text, path);
}

PaletteTable PaletteTable::parse(std::string_view text, const std::string& source) {
    PaletteTable table;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int lineNumber = 1; std::getline(lines, line); ++lineNumber) {
        // The line is cut only when '#' comes before the first '=': "# coat=red" goes, "8
        // coat=#FFF7FB" stays. Without any '=' find() gives npos, which is greater than every
        // position, so plain remarks are cut too.
        if (size_t hash = line.find('#'); hash != std::string::npos && line.find('=') > hash)
            line.erase(hash);  // a comment line; colours inside a line keep their '#'
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) continue;
        int number = -1;
        eng::ColorTokens tokens;
        std::string word, problem;
        if (!readNumber(first, number) || number < 0 || number >= kMostCharacters)
            problem = "'" + first + "' is not a character number";
        while (problem.empty() && words >> word) {
            size_t eq = word.find('=');
            if (eq == 0 || eq == std::string::npos || eq + 1 == word.size())
                problem = "'" + word + "' is not token=colour";
            else
                tokens[word.substr(0, eq)] = word.substr(eq + 1);
        }
        if (problem.empty() && tokens.empty()) problem = "no colours";
        if (!problem.empty()) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s:%d: %s; line skipped", source.c_str(),
                         lineNumber, problem.c_str());
            continue;
        }
        // If the first line read is for character 8, both vectors grow to 9 and numbers 0 to 7
        // stay flagged as unread.
        if (number >= table.size()) {
            table.palettes_.resize(static_cast<size_t>(number) + 1);
            table.read_.resize(static_cast<size_t>(number) + 1, false);
        }
        // A second line for the same character replaces the earlier set; the two are not merged.
        table.palettes_[static_cast<size_t>(number)] = std::move(tokens);
        table.read_[static_cast<size_t>(number)] = true;
    }
    return table;
}

const eng::ColorTokens& PaletteTable::tokens(int characterNumber) const {
    if (characterNumber >= 0 && characterNumber < size() &&
        read_[static_cast<size_t>(characterNumber)])
        return palettes_[static_cast<size_t>(characterNumber)];
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "no palette for character %d; using the first one",
                characterNumber);
    // The fallback is the lowest character number read, wherever its line stands in the file.
    for (size_t i = 0; i < palettes_.size(); ++i)
        if (read_[i]) return palettes_[i];
    // Static, because the caller gets a reference that must outlive this call.
    static const eng::ColorTokens none;
    return none;
}

}  // namespace game
