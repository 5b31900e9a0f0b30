/*
 * Splits the text into lines up front, then hands out one line's words at a time through a cursor
 * that the peeking and taking methods share. Taking a missing or unfit word throws LineError; the
 * caller catches it, hands the message to report and goes on with nextLine, which drops whatever
 * words were left. nextLine must have returned true before a word can be taken.
 */
#include "engine/audio/RecipeReader.h"

#include <SDL.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/audio/Pitch.h"

namespace eng {

bool RecipeReader::toNumber(const std::string& word, double& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    // The parse stops at the first character that does not fit, so "5x" yields 5 with ptr short of
    // the end and is refused.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

RecipeReader::RecipeReader(const std::string& text, std::string source)
    : source_(std::move(source)) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines_.push_back(std::move(line));
}

bool RecipeReader::nextLine() {
    while (line_ < lines_.size()) {
        // This is a copy, so cutting the comment off leaves lines_ as it was. Moving line_ on here
        // also makes it the number report prints.
        std::string text = lines_[line_++];
        // A comment starts with a '#' of its own; inside a word it is a sharp (F#4).
        for (size_t hash = text.find('#'); hash != std::string::npos;
             hash = text.find('#', hash + 1)) {
            if (hash == 0 || std::isspace((unsigned char)text[hash - 1])) {
                text.erase(hash);
                break;
            }
        }
        words_.clear();
        next_ = 0;
        std::istringstream in(text);
        for (std::string w; in >> w;) words_.push_back(std::move(w));
        if (!words_.empty()) return true;
    }
    return false;
}

const std::string& RecipeReader::peek() const {
    // The result is a reference, so the empty word has to outlive the call.
    static const std::string none;
    return atEnd() ? none : words_[next_];
}

bool RecipeReader::peekIsNumber() const {
    double ignored = 0.0;
    return !atEnd() && toNumber(words_[next_], ignored);
}

std::string RecipeReader::word(const char* what) {
    if (atEnd()) fail(std::string("missing ") + what);
    // fail never returns, so next_ is within words_ here.
    return words_[next_++];
}

double RecipeReader::number(const char* what, double lo, double hi) {
    std::string w = word(what);
    double value = 0.0;
    if (!toNumber(w, value)) fail(std::string(what) + " should be a number, not '" + w + "'");
    if (!(value >= lo && value <= hi)) {
        std::ostringstream msg;
        msg << what << " " << w << " is outside " << lo << " .. " << hi;
        fail(msg.str());
    }
    return value;
}

double RecipeReader::frequency(const char* what) {
    // Peeking takes nothing, so the word is still there for either reading: "440" is Hz, "E5" goes
    // on to the note parser.
    if (peekIsNumber()) return number(what, 20.0, 20000.0);
    std::string w = word(what);
    int midi = 0;
    if (!Pitch::parse(w, midi))
        fail(std::string(what) + " should be Hz or a note like E5, not '" + w + "'");
    return Pitch::frequency(midi);
}

void RecipeReader::fail(const std::string& message) const {
    throw LineError(message);
}

void RecipeReader::report(const std::string& message) {
    std::string full = source_ + ":" + std::to_string(line_) + ": " + message;
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s (line skipped)", full.c_str());
    errors_.push_back(std::move(full));
}

}  // namespace eng
