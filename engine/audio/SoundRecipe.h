#pragma once
// A sound effect written as a few lines of text (assets/audio/sfx/*.sfx), one layer a line:
//
//   tone 660 0.12 sine attack 0.005 release 0.08 gain 0.5    # Hz (or a note: E5), seconds
//   at 0.05 sweep 400 900 0.15 triangle                       # starts 0.05 s in, glides
//   noise 0.2 lowpass 1200 400 highpass 200                   # filtered noise, cutoff glides
//   tone C6 0.06 repeat 3 0.08 step 4 fade 0.7                # three notes, each higher, softer
//
// Layer options: attack, release, decay (seconds), gain (0..1), pan (-1..1), vibrato (Hz,
// semitones), tremolo (Hz, depth), lowpass (Hz [to Hz]), highpass (Hz), seed, repeat (count,
// seconds apart), step (semitones per repeat), fade (gain per repeat). Waves: sine, triangle,
// piano. Whole-sound lines: "length S", "loop" (what rings past the end wraps to the start, for
// seamless loops), "echo DELAY FEEDBACK MIX", "peak DB" (default -6), "loudness DB" (default -16).
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

namespace eng {

class SoundRecipe {
  public:
    /// Reads recipe text; source names it in messages ("audio/sfx/pop.sfx"). A line that
    /// cannot be read is skipped, logged and listed in errors().
    static SoundRecipe parse(const std::string& text, const std::string& source);

    /// One "file:line: reason" per skipped line.
    const std::vector<std::string>& errors() const { return errors_; }
    /// Seconds: the length line, else until the last layer (and its echo) has died away.
    double lengthSeconds() const;
    bool loops() const { return loop_; }
    const std::vector<SynthNote>& notes() const { return notes_; }

    /// Synthesises the sound, normalised; empty when the recipe has no layers.
    AudioClip render(std::string name) const;

  private:
    std::vector<SynthNote> notes_;
    std::vector<std::string> errors_;
    double length_ = 0.0;  // 0: follows the layers
    bool loop_ = false;
    EchoSettings echo_;
    float peakDb_ = -6.0f;
    float loudnessDb_ = -16.0f;
};

}  // namespace eng
