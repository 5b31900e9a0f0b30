/*
 * Reads a note name by taking the letter and accidental first and the octave from what is left,
 * and turns MIDI numbers into Hz.
 */
#include "engine/audio/Pitch.h"

#include <cmath>

namespace eng {

size_t Pitch::parseClass(std::string_view text, int& pitchClass) {
    static constexpr int kLetters[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty()) return 0;
    char letter = text[0];
    if (letter >= 'a' && letter <= 'g') letter = char(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'G') return 0;
    int pc = kLetters[letter - 'A'];
    size_t used = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        pc += text[1] == '#' ? 1 : -1;
        used = 2;
    }
    // Adding 12 first keeps the remainder from going negative: a flat on C is 0 - 1 = -1, which
    // becomes 11.
    pitchClass = (pc + 12) % 12;
    return used;
}

bool Pitch::parse(std::string_view name, int& midi) {
    int pc = 0;
    size_t used = parseClass(name, pc);
    if (!used) return false;
    std::string_view rest = name.substr(used);
    bool negative = !rest.empty() && rest[0] == '-';
    if (negative) rest.remove_prefix(1);
    if (rest.empty() || rest.size() > 1 || rest[0] < '0' || rest[0] > '9') return false;
    int octave = (rest[0] - '0') * (negative ? -1 : 1);
    midi = pc + 12 * (octave + 1);
    // The octave starts at -1, so A4 is 9 + 12 * 5 = 69. G9 is 127 and the last to pass; midi is
    // written even when this returns false.
    return midi >= 0 && midi <= 127;
}

float Pitch::frequency(double midi) {
    return float(440.0 * std::pow(2.0, (midi - 69.0) / 12.0));
}

}  // namespace eng
