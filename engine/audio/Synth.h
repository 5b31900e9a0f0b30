#pragma once
// The one synthesiser behind every generated sound and tune, so that all of them share one soft
// timbre. It mixes notes into a stereo float buffer at the clip rate, adds a soft echo and
// normalises. A wrapping buffer is a loop: whatever rings past its end sounds again at its start,
// so the loop has no seam.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthNote.h"

namespace eng {

struct EchoSettings {
    float delay = 0.0f;     // seconds between repeats; 0 is no echo
    float feedback = 0.3f;  // 0..0.9, level of each repeat against the one before
    float mix = 0.25f;      // 0..1, level of the echoes against the dry sound
    float spread = 1.33f;   // the right side repeats this much later, for width
};

class Synth {
  public:
    /// A silent buffer of lengthSeconds; with wrap, notes and echoes past the end wrap around.
    Synth(double lengthSeconds, bool wrap);

    /// Adds one note; notes are mixed together, in time order, when the buffer is next used.
    void add(const SynthNote& note);
    /// Feeds everything added so far through the echo (the echoes a little darker).
    void echo(const EchoSettings& settings);
    /// The sound as a clip, scaled so its peak is at most peakDb dBFS and its loudest tenth of
    /// a second (RMS) at most loudnessDb dBFS; silence stays silence.
    AudioClip toClip(std::string name, float peakDb, float loudnessDb);
    /// The gain that brings interleaved stereo to those limits (1 for silence).
    static float normalGain(const std::vector<float>& interleavedStereo, float peakDb,
                            float loudnessDb);
    /// RMS of the loudest tenth of a second of interleaved stereo (all of it when shorter), 0..1.
    static float loudness(const std::vector<float>& interleavedStereo);

    /// Seconds an echo keeps ringing after the dry sound ends, until it is about 50 dB down.
    static double echoTail(const EchoSettings& settings);

    size_t frames() const { return frames_; }
    /// Interleaved stereo, -1..1.
    const std::vector<float>& samples();

  private:
    /// Renders the notes added since the last use into the buffer.
    void mixNotes();

    size_t frames_ = 0;
    bool wrap_ = false;
    std::vector<float> samples_;
    std::vector<SynthNote> notes_;
};

}  // namespace eng
