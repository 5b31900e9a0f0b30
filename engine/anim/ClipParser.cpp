/*
 * Reads a clip file line by line and replays its statements on a ClipBuilder. parse cuts the text
 * into lines, Reader splits each into words and hands it to the method for its verb, and finish
 * builds the clip and gathers the errors. The clip line creates the builder, so it must come
 * before the others. A bad line is reported and skipped while reading goes on, so a clip and
 * errors can come back together. Builder problems are fetched after the calls that may raise them,
 * which ties them to the current line number.
 */
#include "engine/anim/ClipParser.h"

#include <SDL.h>

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/anim/ClipBuilder.h"
#include "engine/audio/FileBytes.h"

namespace eng {
namespace {

// quoted is kept because quotes change the meaning: "3" in quotes is a string argument and not a
// number, and a quoted "." is a path of its own.
struct Word {
    std::string text;
    bool quoted = false;
};

/// Splits a line into words; false (with why) for an unclosed quote.
bool splitWords(std::string_view line, std::vector<Word>& words, std::string& error) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        // The carriage return counts as a blank, so files with Windows line ends read the same.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            // Quotes have no escapes: the word runs to the next quote, may hold blanks and #, and
            // may be empty.
            size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) {
                error = "a quote is not closed";
                return false;
            }
            words.push_back({std::string(line.substr(i + 1, end - i - 1)), true});
            i = end + 1;
        } else {
            // A # or a quote also ends a bare word, without a blank before it: 'key 1 2#end' gives
            // key, 1 and 2.
            size_t end = line.find_first_of(" \t\r#\"", i);
            if (end == std::string_view::npos) end = line.size();
            words.push_back({std::string(line.substr(i, end - i)), false});
            i = end;
        }
    }
    return true;
}

template <class T>
std::optional<T> readNumber(const Word& w) {
    if (w.quoted) return std::nullopt;
    T value{};
    const char* end = w.text.data() + w.text.size();
    auto [ptr, ec] = std::from_chars(w.text.data(), end, value);
    // The whole word must be used up: as an int, "1.5" stops at the point and fails, and so does
    // "3px". A number too large for T fails too.
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

bool sameWord(std::string_view a, std::string_view b) {
    // Lengths are compared first, which rules out mere prefixes and keeps the comparison inside
    // both views, as they need not end in a null character.
    return a.size() == b.size() && SDL_strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::optional<TrackProperty> readProperty(const std::string& word) {
    for (int i = 0; i < kTrackPropertyCount; ++i) {
        auto p = static_cast<TrackProperty>(i);
        // Letter case is ignored here, unlike the statement verbs: "rotationz" is accepted.
        if (sameWord(word, trackPropertyName(p))) return p;
    }
    return std::nullopt;
}

// The int is tried first, since a float would accept whole numbers too: 3 becomes an int, 1.5 a
// float, and anything else, such as a quoted "3", stays a string.
AnimationEventArg readArgument(const Word& w) {
    if (auto i = readNumber<int>(w)) return *i;
    if (auto f = readNumber<float>(w)) return *f;
    return w.text;
}

// Reads one file's statements into a builder, collecting errors by line.
class Reader {
  public:
    explicit Reader(const std::string& source) : source_(source) {}

    // The words are left in words_ for the statement methods, which rely on at least one being
    // there.
    void line(int number, std::string_view text) {
        number_ = number;
        std::string why;
        if (!splitWords(text, words_, why)) return error(why);
        if (words_.empty()) return;
        const std::string& verb = words_[0].text;
        if (verb == "clip") return clip();
        if (!builder_) {
            // Said once: without a clip line every following line would repeat it.
            if (!clipMissingSaid_) error("expected 'clip <name> length <seconds>' first");
            clipMissingSaid_ = true;
            return;
        }
        if (verb == "track") return track();
        if (verb == "key") return key();
        if (verb == "event") return event();
        error("unknown statement '" + verb + "'");
    }

    ClipParseResult finish() {
        ClipParseResult result;
        if (builder_) {
            std::vector<std::string> left;
            // Taking the leftovers here keeps build from logging them itself; parse logs them with
            // the rest. They concern whole tracks, so they carry no line number.
            result.clip = builder_->build(&left);
            for (auto& p : left) errors_.push_back(source_ + ": " + p);
        } else if (errors_.empty()) {
            // Added just when nothing else was reported, as in an empty file or one of comments
            // alone.
            errors_.push_back(source_ + ": no 'clip' line; nothing loaded");
        }
        result.errors = std::move(errors_);
        return result;
    }

  private:
    void clip() {
        // The first clip stays open, so the lines after this one still go into it.
        if (builder_) return error("a file holds one clip; this second 'clip' line is skipped");
        std::optional<float> length;
        if ((words_.size() == 4 || words_.size() == 5) && words_[2].text == "length")
            length = readNumber<float>(words_[3]);
        if (!length) {
            // The faulty clip line has been reported, so the lines below it need not ask for one
            // again.
            clipMissingSaid_ = true;
            return error("expected 'clip <name> length <seconds> [loop | once]'");
        }
        bool loop = false;
        if (words_.size() == 5) {
            if (words_[4].text != "loop" && words_[4].text != "once")
                return error("expected loop or once, not '" + words_[4].text + "'");
            loop = words_[4].text == "loop";
        }
        builder_.emplace(words_[1].text, *length);
        if (loop) builder_->loop();
        // Reports what the builder found on this line: 'clip idle length 0 loop' still opens the
        // clip, but it plays once and an error is noted.
        takeProblems();
    }

    void track() {
        // Cleared before the checks, so every early return leaves the track marked as failed. The
        // builder still points at the previous track then, and without this the following keys
        // would land there.
        trackProperty_.reset();
        trackFailed_ = true;
        if (words_.size() != 3)
            return error(
                "expected 'track <path> <property>' (quote a path with spaces); its "
                "keys are skipped");
        auto property = readProperty(words_[2].text);
        if (!property)
            return error("unknown property '" + words_[2].text + "'; its keys are skipped");
        // A bare . stands for the animated object itself, which the builder knows as an empty
        // path.
        std::string path = words_[1].text == "." && !words_[1].quoted ? "" : words_[1].text;
        builder_->track(std::move(path), *property);
        trackProperty_ = property;
        trackFailed_ = false;
    }

    void key() {
        if (!trackProperty_) {
            // The keys of a track line that failed go quietly; that line already said so.
            if (!trackFailed_) error("a key needs a track line above it");
            return;
        }
        if (words_.size() != 3 && words_.size() != 4)
            return error("expected 'key <seconds> <value> [linear | smooth]'");
        auto time = readNumber<float>(words_[1]);
        if (!time) return error("'" + words_[1].text + "' is not a time in seconds");
        // The track decides how the third word is read: on a sprite track even a bare 3 is the
        // name of a drawing. Such keys take no ease word.
        if (*trackProperty_ == TrackProperty::Sprite) {
            if (words_.size() != 3) return error("a sprite key takes a time and a drawing");
            builder_->key(*time, Sprite::load(words_[2].text));
            return takeProblems();
        }
        auto value = readNumber<float>(words_[2]);
        if (!value) return error("'" + words_[2].text + "' is not a number");
        KeyEase ease = KeyEase::Linear;
        if (words_.size() == 4) {
            if (words_[3].text == "smooth")
                ease = KeyEase::Smooth;
            else if (words_[3].text != "linear")
                return error("expected linear or smooth, not '" + words_[3].text + "'");
        }
        builder_->key(*time, *value, ease);
        takeProblems();
    }

    void event() {
        if (words_.size() != 3 && words_.size() != 4)
            return error("expected 'event <seconds> <name> [<argument>]'");
        auto time = readNumber<float>(words_[1]);
        if (!time) return error("'" + words_[1].text + "' is not a time in seconds");
        builder_->event(*time, words_[2].text,
                        words_.size() == 4 ? readArgument(words_[3]) : AnimationEventArg{});
        takeProblems();
    }

    // Must run before number_ moves on to the next line, or the problems would be reported against
    // the wrong one.
    void takeProblems() {
        for (auto& p : builder_->takeProblems()) error(p);
    }
    void error(const std::string& why) {
        errors_.push_back(source_ + ":" + std::to_string(number_) + ": " + why);
    }

    // A reference, so the string given to the constructor must outlive the Reader; in parse both
    // last until the call returns.
    const std::string& source_;
    int number_ = 0;
    std::vector<Word> words_;
    // Empty until a clip line is accepted, which is how line and finish tell whether there is a
    // clip.
    std::optional<ClipBuilder> builder_;
    // The property of the last track line that was accepted, or empty when keys have nowhere to
    // go.
    std::optional<TrackProperty> trackProperty_;
    bool trackFailed_ = false;
    bool clipMissingSaid_ = false;
    std::vector<std::string> errors_;
};

}  // namespace

ClipParseResult ClipParser::parse(std::string_view text, const std::string& source) {
    Reader reader(source);
    int number = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        reader.line(++number, text.substr(0, end));
        // A last line without a newline is still read, and a newline at the very end does not add
        // an empty line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    ClipParseResult result = reader.finish();
    for (auto& e : result.errors) SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", e.c_str());
    return result;
}

std::shared_ptr<const AnimationClip> ClipParser::load(const std::string& path) {
    std::string file = Sprite::assetRoot() + "/" + path;
    std::string text;
    if (!readFileBytes(file, text)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "clip file '%s' is missing or cannot be read; no clip loaded", path.c_str());
        return nullptr;
    }
    // path serves as the source in messages. The errors are logged by parse and then dropped; the
    // caller gets the clip alone.
    return parse(text, path).clip;
}

}  // namespace eng
