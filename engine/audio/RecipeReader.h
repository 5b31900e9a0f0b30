#pragma once
// Reads the small text recipes of sounds and tunes word by word. A recipe is lines of words;
// a '#' at the start of a word starts a comment (inside a word it is a sharp, as in F#4). A line
// that cannot be read is skipped and reported as "file:line: what was wrong", so one typo costs one
// layer of a sound, not the whole sound.
#include <stdexcept>
#include <string>
#include <vector>

namespace eng {

class RecipeReader {
  public:
    /// What a line parser throws to give up on the current line.
    struct LineError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Reads a whole word as a finite number ("nan" and "inf" are not numbers of a recipe).
    static bool toNumber(const std::string& word, double& out);

    /// source names the recipe in messages, e.g. "audio/sfx/pop.sfx".
    RecipeReader(const std::string& text, std::string source);

    /// Moves to the next line that has words; false after the last one.
    bool nextLine();
    /// True when every word of the current line was taken.
    bool atEnd() const { return next_ >= words_.size(); }
    /// The next word without taking it ("" at the end of the line).
    const std::string& peek() const;
    bool peekIsNumber() const;
    /// Takes the next word; what names it in the message when the line has run out.
    std::string word(const char* what);
    /// Takes the next word as a number in [lo, hi].
    double number(const char* what, double lo, double hi);
    /// Takes the next word as a frequency in Hz: a number or a note name such as "E5".
    double frequency(const char* what);
    /// Gives up on the line with this message.
    [[noreturn]] void fail(const std::string& message) const;

    /// Records (and logs) a message about the current line.
    void report(const std::string& message);
    const std::vector<std::string>& errors() const { return errors_; }

  private:
    std::vector<std::string> lines_;
    std::string source_;
    size_t line_ = 0;  // 1-based number of the current line
    std::vector<std::string> words_;
    size_t next_ = 0;
    std::vector<std::string> errors_;
};

}  // namespace eng
