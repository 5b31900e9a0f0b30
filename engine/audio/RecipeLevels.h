#pragma once
// The words sound and music recipes share: an echo's feedback and mix, and the peak and loudness
// a piece is brought to.
#include <string>

#include "engine/audio/RecipeReader.h"
#include "engine/audio/Synth.h"

namespace eng {

/// Takes an echo's feedback (0..0.9) and mix (0..1), after its delay.
inline void readEchoAmounts(RecipeReader& r, EchoSettings& echo) {
    echo.feedback = float(r.number("echo feedback", 0.0, 0.9));
    echo.mix = float(r.number("echo mix", 0.0, 1.0));
}

/// Reads a "peak dB" or "loudness dB" line; false when the line is neither.
inline bool readLevel(RecipeReader& r, const std::string& first, float& peakDb, float& loudnessDb) {
    if (first == "peak")
        peakDb = float(r.number("peak dB", -40.0, 0.0));
    else if (first == "loudness")
        loudnessDb = float(r.number("loudness dB", -60.0, 0.0));
    else
        return false;
    return true;
}

}  // namespace eng
