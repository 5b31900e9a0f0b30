#pragma once
// Note names as musicians write them: C4 is middle C and A4 is 440 Hz; '#' raises a semitone,
// 'b' lowers one. Recipes use them so a tune reads like music.
#include <string_view>

namespace eng {

class Pitch {
  public:
    /// Pitch class 0..11 of a letter and its accidental at the start of text ("C" 0, "Bb" 10);
    /// returns how many characters it used, 0 when text starts with no note letter.
    static size_t parseClass(std::string_view text, int& pitchClass);
    /// MIDI number of a whole note name ("A4" 69, "F#3" 54); false when it is not one.
    static bool parse(std::string_view name, int& midi);
    /// Hz of a MIDI number (69 is 440 Hz); fractions bend between semitones.
    static float frequency(double midi);
};

}  // namespace eng
