#pragma once
// One sounding event for the synthesiser: a tone, a glide or a breath of noise, with its soft
// envelope, its place in the sound and its colour.
#include <cstdint>

namespace eng {

enum class Wave {
    Sine,      // pure and round
    Triangle,  // a little brighter, still soft
    Piano,     // a bell-like electric piano: bright at the strike, mellowing as it rings
    Noise,     // white noise, meant to be filtered (water, rubs, the air of a sparkle)
};

struct SynthNote {
    double start = 0.0;         // seconds from the start of the sound
    double duration = 0.1;      // seconds, release included
    float frequency = 440.0f;   // Hz; unused by noise
    float frequencyEnd = 0.0f;  // Hz reached at the end of a glide; 0 holds the pitch
    Wave wave = Wave::Sine;
    float attack = 0.005f;      // seconds of soft rise
    float release = 0.05f;      // seconds of soft fall before the end
    float decay = 0.0f;         // seconds for the level to fall to about a third; 0 holds it
    float gain = 0.5f;          // linear, before the sound is normalised
    float pan = 0.0f;           // -1 left .. 1 right
    float vibratoRate = 0.0f;   // Hz
    float vibratoDepth = 0.0f;  // semitones
    float tremoloRate = 0.0f;   // Hz
    float tremoloDepth = 0.0f;  // 0..1 of the level
    float lowpass = 0.0f;       // Hz; 0 leaves the top open
    float lowpassEnd = 0.0f;    // Hz the low pass glides to; 0 holds it
    float highpass = 0.0f;      // Hz; 0 leaves the bottom open
    uint32_t seed = 1;          // noise pattern
};

}  // namespace eng
