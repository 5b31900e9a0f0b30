#pragma once
// A gentle music loop written as a small text recipe (assets/audio/music/*.music):
//
//   tempo 72                       # beats per minute
//   meter 4                        # beats per bar
//   chords C Am F G:2 G7:2         # a chord a bar unless NAME:BEATS; cycles to fill the loop
//   melody E5:1 G5:1 C6:2 | r:1 B5:1 A5:2    # NOTE:BEATS, r is a rest, | marks bars for the eye
//   lead piano gain 0.35 pan 0.2   # instrument of the melody
//   pad sine gain 0.15 octave 4    # held chords
//   arpeggio piano gain 0.2 every 0.5 pattern 1-2-3-2   # chord tones one after another
//   bass triangle gain 0.25 octave 3                      # the root at each bar
//   echo 0.75 0.3 0.25             # delay in beats, feedback, mix
//   peak -10  loudness -24         # (on separate lines) normalisation, dBFS
//
// The loop is a whole number of bars (enough for the chords and the melody), and everything
// that rings past its end (long notes, echoes) sounds again at its start, so it loops without
// a seam.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

namespace eng {

class MusicRecipe {
  public:
    /// Reads recipe text; source names it in messages. A line that cannot be read is skipped,
    /// logged and listed in errors().
    static MusicRecipe parse(const std::string& text, const std::string& source);
    /// MIDI notes of a chord name ("Am", "F#m7", "Bbmaj7", "Gsus4", "Cadd9"), root first, the
    /// root in the given octave (4: C4 .. B4); false when it is not a chord name.
    static bool chordNotes(std::string_view name, int octave, std::vector<int>& midi);

    const std::vector<std::string>& errors() const { return errors_; }
    float tempo() const { return tempo_; }
    int beatsPerBar() const { return meter_; }
    int bars() const;
    /// Seconds of one pass of the loop: bars * beats per bar * 60 / tempo.
    double lengthSeconds() const;

    /// Synthesises the loop, normalised; empty when the recipe has neither chords nor melody.
    AudioClip render(std::string name) const;

  private:
    struct Part {
        bool on = false;
        Wave wave = Wave::Sine;
        float gain = 0.2f;
        int octave = 4;
        float pan = 0.0f;
        double every = 0.5;                    // arpeggio: beats between notes
        std::vector<int> pattern{1, 2, 3, 2};  // arpeggio: chord tones, 1 is the root
    };

    struct Chord {
        std::string name;
        double beats;
    };
    struct Note {
        int midi;  // -1 is a rest
        double beats;
    };
    double totalBeats() const;
    void addChords(Synth& synth, double beat) const;
    void addMelody(Synth& synth, double beat) const;

    float tempo_ = 80.0f;
    int meter_ = 4;
    std::vector<Chord> chords_;
    std::vector<Note> melody_;
    Part lead_{true, Wave::Piano, 0.35f, 5, 0.15f}, pad_, arpeggio_, bass_;
    EchoSettings echo_;
    double echoBeats_ = 0.0;
    float peakDb_ = -10.0f;
    float loudnessDb_ = -24.0f;
    std::vector<std::string> errors_;
};

}  // namespace eng
