#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>

#include "engine/audio/AudioClip.h"

namespace eng {
namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Notes are rendered in short blocks of 2.9 ms, each step of the sound one tight loop over the
// block: pitch and level glide linearly across a block, the piano's brightness is held.
constexpr size_t kBlock = 128;
// The notes are mixed a stretch of 2048 frames (16 KB) at a time.
constexpr size_t kSegment = 2048;
// Pieces with more than this many note samples (about 20 s of notes) are mixed on kGroups threads.
constexpr size_t kThreadedWork = 1 << 20;
constexpr size_t kGroups = 4;
// The electric piano's brightness: a strong strike that mellows towards a near-sine hum.
constexpr float kPianoStrike = 1.1f, kPianoRest = 0.12f, kPianoMellowSeconds = 0.3f;

/// Fractional part of a phase that is not negative.
inline float fractional(float p) {
    return p - float(int(p));
}

/// A triangle through 0 at phase 0, 1 at a quarter, -1 at three quarters; 0 <= p < 2.
inline float triangleAt(float p) {
    return 1.0f - 4.0f * std::fabs(fractional(p + 0.25f) - 0.5f);
}

/// sin(2 pi p) for a phase 0 <= p < 1, good to a few millionths: the triangle folds the phase
/// onto the quarter wave, where a short series is exact enough. No branches, so it vectorises.
inline float sineAt(float p) {
    constexpr float h = std::numbers::pi_v<float> / 2.0f;
    constexpr float c3 = -h * h * h / 6.0f, c5 = -c3 * h * h / 20.0f, c7 = -c5 * h * h / 42.0f,
                    c9 = -c7 * h * h / 72.0f;
    float x = triangleAt(p);
    float x2 = x * x;
    return x * (h + x2 * (c3 + x2 * (c5 + x2 * (c7 + x2 * c9))));
}

/// A rougher, cheaper sine (within half a percent), for the piano's modulator, whose small
/// errors only tint the tone.
inline float roughSineAt(float p) {
    float x = triangleAt(p);
    return x * (1.5f - 0.5f * x * x);
}

inline float noiseAt(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(int32_t(state)) * (1.0f / 2147483648.0f);
}

/// Smooth 0..1 ramp with flat ends, so envelopes never click; x is clamped to 0..1.
inline float smoothStep(float x) {
    x = std::min(std::max(x, 0.0f), 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

/// One-pole filter coefficient for a cutoff in Hz.
inline float onePole(float hz) {
    return 1.0f - std::exp(-kTwoPi * std::min(hz, float(kRate) * 0.45f) / float(kRate));
}

inline float dbToGain(float db) {
    return std::pow(10.0f, db / 20.0f);
}

/// One note as it sounds: what it was asked to be, worked out per sample, and how far it has got.
struct Voice {
    Voice(const SynthNote& n, size_t firstSample, size_t samples)
        : note(n), first(firstSample), count(samples) {
        left = n.gain * std::min(1.0f, 1.0f - n.pan);
        right = n.gain * std::min(1.0f, 1.0f + n.pan);
        attack = std::max(1.0f, n.attack * float(kRate));
        release = std::max(1.0f, n.release * float(kRate));
        decayLog = n.decay > 0.0f ? float(-1.0 / (n.decay * kRate)) : 0.0f;
        glideLog = n.frequencyEnd > 0.0f
                       ? std::log(double(n.frequencyEnd) / n.frequency) / double(count)
                       : 0.0;
        vibratoAmount = float(std::pow(2.0, n.vibratoDepth / 12.0) - 1.0);
        lowpassRatio = n.lowpass > 0.0f && n.lowpassEnd > 0.0f ? n.lowpassEnd / n.lowpass : 1.0f;
        highCoef = n.highpass > 0.0f ? onePole(n.highpass) : 0.0f;
        frequency = n.frequency;
        noise = n.seed * 2654435761u | 1u;
        stepStart = stepNow();
        gainStart = tremoloGain();
    }
    float stepNow() const {  // cycles per sample at the current pitch and vibrato
        float step = float(frequency / kRate);
        return vibratoAmount != 0.0f ? step * (1.0f + vibratoAmount * sineAt(vibrato)) : step;
    }
    float tremoloGain() const { return 1.0f - note.tremoloDepth * (0.5f + 0.5f * sineAt(tremolo)); }
    bool finished() const { return done >= count || level < 1e-4f; }

    const SynthNote& note;
    size_t first, count, done = 0;
    float left, right, attack, release, decayLog, vibratoAmount, lowpassRatio, highCoef;
    double glideLog, frequency;
    float phase = 0.0f, vibrato = 0.0f, tremolo = 0.0f, level = 1.0f, strike = 1.0f;
    float stepStart, gainStart;
    float low1 = 0.0f, low2 = 0.0f, high = 0.0f;
    uint32_t noise;
};

/// The next m samples of a voice (m at most kBlock), added into interleaved stereo at out.
template <Wave W>
void renderBlock(Voice& v, float* out, int m) {
    const SynthNote& n = v.note;
    const float t = float(m);
    float wave[kBlock];

    // The wave, its pitch gliding from this block's start to the next one's.
    v.frequency *= v.glideLog != 0.0 ? std::exp(v.glideLog * m) : 1.0;
    v.vibrato = fractional(v.vibrato + float(n.vibratoRate * m / kRate));
    const float stepEnd = v.stepNow();
    const float bend = 0.5f * (stepEnd - v.stepStart) / t;
    if constexpr (W == Wave::Noise) {
        for (int j = 0; j < m; ++j) wave[j] = noiseAt(v.noise);
    } else {
        const float index = (kPianoRest + (kPianoStrike - kPianoRest) * v.strike) / kTwoPi;
        const float phase = v.phase, step = v.stepStart;
        for (int j = 0; j < m; ++j) {
            const float k = float(j);
            float p = fractional(phase + k * (step + bend * (k - 1.0f)));
            if constexpr (W == Wave::Sine)
                wave[j] = sineAt(p);
            else if constexpr (W == Wave::Triangle)
                wave[j] = triangleAt(p);
            else
                wave[j] = sineAt(fractional(p + index * roughSineAt(p) + 1.0f));
        }
        v.phase = fractional(phase + t * (step + bend * (t - 1.0f)));
        if constexpr (W == Wave::Piano)
            v.strike *= std::exp(-t / (kPianoMellowSeconds * float(kRate)));
    }
    v.stepStart = stepEnd;

    if (n.lowpass > 0.0f) {
        const float coef =
            onePole(n.lowpass * std::pow(v.lowpassRatio, float(v.done) / float(v.count)));
        for (int j = 0; j < m; ++j) {
            v.low1 += coef * (wave[j] - v.low1);
            v.low2 += coef * (v.low1 - v.low2);
            wave[j] = v.low2;
        }
    }
    if (n.highpass > 0.0f) {
        for (int j = 0; j < m; ++j) {
            v.high += v.highCoef * (wave[j] - v.high);
            wave[j] -= v.high;
        }
    }

    // The envelope: the soft ramps at the start and the end per sample, only where they are;
    // level and tremolo glide across the block as it is mixed in.
    const float from = float(v.done), toEnd = float(v.count - v.done);
    if (from < v.attack)
        for (int j = 0; j < m; ++j) wave[j] *= smoothStep((from + float(j)) / v.attack);
    if (toEnd - t < v.release)
        for (int j = 0; j < m; ++j) wave[j] *= smoothStep((toEnd - float(j)) / v.release);
    v.tremolo = fractional(v.tremolo + float(n.tremoloRate * m / kRate));
    const float levelEnd = v.decayLog != 0.0f ? v.level * std::exp(v.decayLog * t) : v.level;
    const float gainEnd = levelEnd * v.tremoloGain();
    const float slope = (gainEnd - v.gainStart) / t, gainStart = v.gainStart;
    const float left = v.left, right = v.right;
    for (int j = 0; j < m; ++j) {
        const float w = wave[j] * (gainStart + slope * float(j));
        out[2 * j] += w * left;
        out[2 * j + 1] += w * right;
    }
    v.gainStart = gainEnd;
    v.level = levelEnd;
    v.done += size_t(m);
}

void renderBlock(Voice& v, float* out, int m) {
    switch (v.note.wave) {
        case Wave::Sine:
            renderBlock<Wave::Sine>(v, out, m);
            break;
        case Wave::Triangle:
            renderBlock<Wave::Triangle>(v, out, m);
            break;
        case Wave::Piano:
            renderBlock<Wave::Piano>(v, out, m);
            break;
        case Wave::Noise:
            renderBlock<Wave::Noise>(v, out, m);
            break;
    }
}

/// Voices [begin, end) of a run sorted by start, and the samples they make from frame first on.
struct Stretch {
    size_t begin = 0, end = 0;
    size_t first = 0;
    std::vector<float> samples;
};

/// Mixes voices [begin, end) into a new buffer that starts at the first one's start (set in
/// first). Everything sounding in one short stretch of time is mixed before moving on, so the
/// stretch stays in the cache however many notes pile up on it.
std::vector<float> mixStretch(std::vector<Voice>& voices, size_t begin, size_t end, size_t& first) {
    if (begin == end) return {};
    first = voices[begin].first;
    size_t last = first;
    for (size_t i = begin; i < end; ++i) last = std::max(last, voices[i].first + voices[i].count);
    std::vector<float> out(2 * (last - first), 0.0f);
    std::vector<Voice*> sounding;
    size_t next = begin;
    for (size_t at = first; at < last;) {
        const size_t stop = std::min(at + kSegment, last);
        while (next < end && voices[next].first < stop) sounding.push_back(&voices[next++]);
        float* base = &out[2 * (at - first)];
        // Blocks count from each note's own start (the last one may reach past the stretch),
        // so a note sounds the same wherever it falls.
        for (Voice* v : sounding) {
            while (v->first + v->done < stop && !v->finished()) {
                int m = int(std::min(kBlock, v->count - v->done));
                renderBlock(*v, base + 2 * (v->first + v->done - at), m);
            }
        }
        std::erase_if(sounding, [](const Voice* v) { return v->finished(); });
        at = stop;
    }
    return out;
}

}  // namespace

Synth::Synth(double lengthSeconds, bool wrap)
    : frames_(size_t(std::max(0.0, std::round(lengthSeconds * kRate)))),
      wrap_(wrap),
      samples_(frames_ * 2, 0.0f) {}

void Synth::add(const SynthNote& note) {
    if (note.duration > 0.0 && note.gain > 0.0f) notes_.push_back(note);
}

const std::vector<float>& Synth::samples() {
    mixNotes();
    return samples_;
}

AudioClip Synth::toClip(std::string name, float peakDb, float loudnessDb) {
    mixNotes();
    return AudioClip::fromSamples(std::move(name), samples_, 2, AudioClip::kSampleRate,
                                  normalGain(samples_, peakDb, loudnessDb));
}

void Synth::mixNotes() {
    if (notes_.empty() || !frames_) return;
    std::stable_sort(notes_.begin(), notes_.end(),
                     [](const SynthNote& a, const SynthNote& b) { return a.start < b.start; });
    std::vector<Voice> voices;
    voices.reserve(notes_.size());
    size_t work = 0;
    for (const SynthNote& n : notes_) {
        const size_t first = size_t(std::llround(std::max(0.0, n.start) * kRate));
        size_t count = size_t(n.duration * kRate);
        if (!wrap_) count = first < frames_ ? std::min(count, frames_ - first) : 0;
        if (!count) continue;
        voices.emplace_back(n, first, count);
        work += count;
    }

    // A long piece is shared among a few threads by start time, each mixing its notes into a
    // stretch of its own, which is then added in. The split depends only on the notes, never
    // on the machine, so every machine makes the same samples.
    const size_t groups = work > kThreadedWork ? kGroups : 1;
    std::vector<Stretch> stretches(groups);
    for (size_t i = 0, done = 0, g = 0; i < voices.size(); ++i) {
        if (g + 1 < groups && done * groups >= (g + 1) * work &&
            stretches[g].end > stretches[g].begin)
            ++g;
        Stretch& st = stretches[g];
        if (st.begin == st.end) st.begin = st.end = i;
        st.end = i + 1;
        done += voices[i].count;
    }
    auto mix = [&](Stretch& st) { st.samples = mixStretch(voices, st.begin, st.end, st.first); };
    {
        std::vector<std::jthread> helpers;
        for (size_t g = 1; g < groups; ++g) helpers.emplace_back(mix, std::ref(stretches[g]));
        mix(stretches[0]);
    }
    for (const Stretch& st : stretches) {
        // Past the end of a loop, a stretch lands at its start again.
        const size_t stretchFrames = st.samples.size() / 2;
        for (size_t f = 0; f < stretchFrames;) {
            const size_t at = (st.first + f) % frames_;
            const size_t run = std::min(stretchFrames - f, frames_ - at);
            const float* in = &st.samples[2 * f];
            float* out = &samples_[2 * at];
            for (size_t k = 0; k < 2 * run; ++k) out[k] += in[k];
            f += run;
            if (!wrap_) break;
        }
    }
    notes_.clear();
}

double Synth::echoTail(const EchoSettings& e) {
    if (e.delay <= 0.0f || e.mix <= 0.0f) return 0.0;
    double repeats =
        e.feedback > 0.0f ? 1.0 + std::ceil(std::log(0.003) / std::log(e.feedback)) : 1.0;
    return repeats * e.delay * std::max(1.0f, e.spread);
}

void Synth::echo(const EchoSettings& e) {
    mixNotes();
    if (e.delay <= 0.0f || e.mix <= 0.0f || !frames_) return;
    const float feedback = std::clamp(e.feedback, 0.0f, 0.9f);
    const size_t total = frames_;
    size_t delay[2];
    for (int ch = 0; ch < 2; ++ch)
        delay[ch] = size_t(
            std::max(4.0, std::round(e.delay * (ch ? std::max(1.0f, e.spread) : 1.0f) * kRate)));
    const size_t longest = std::max(delay[0], delay[1]);
    if (longest + 4 >= total) return;

    // The echo runs in place with two short memories per side: the dry sound of the last
    // moments (the buffer itself already holds the wet result there) and the echoes of the
    // last moments, which each new echo repeats. Frames are counted on from ring, so reads
    // before the start find silence, or, around a loop, the end of the loop.
    size_t ring = 1;
    while (ring < longest + 8) ring <<= 1;
    const size_t mask = ring - 1;
    std::vector<float> dry(2 * ring, 0.0f), wet(2 * ring, 0.0f);
    auto step = [&](size_t virtualFrame, const float* in, float* out) {
        for (int ch = 0; ch < 2; ++ch) {
            dry[2 * (virtualFrame & mask) + ch] = in[ch];
            // The echoes are darker than the sound: a gentle five-tap low pass of what they
            // repeat (-3 dB near 6.5 kHz).
            const size_t back = virtualFrame - delay[ch];
            auto d = [&](size_t k) { return dry[2 * (k & mask) + ch]; };
            const float dark = (d(back - 2) + 4.0f * d(back - 1) + 6.0f * d(back) +
                                4.0f * d(back + 1) + d(back + 2)) /
                               16.0f;
            const float echo = dark + feedback * wet[2 * (back & mask) + ch];
            wet[2 * (virtualFrame & mask) + ch] = echo;
            if (out) out[ch] = in[ch] + e.mix * echo;
        }
    };
    size_t base = ring;
    if (wrap_) {
        // Around a loop, the echoes of its end sound at its start: play the loop through first
        // (round more than once when the echoes ring longer than it), until what went round
        // before has died away.
        double repeats = feedback > 0.0f ? std::log(1e-4) / std::log(feedback) : 1.0;
        const size_t settle = size_t(std::ceil(repeats + 1.0) * double(longest)) + 4;
        for (size_t u = 0, f = (total - settle % total) % total; u < settle; ++u) {
            step(ring + u, &samples_[2 * f], nullptr);
            if (++f == total) f = 0;
        }
        base = ring + settle;
    }
    for (size_t f = 0; f < total; ++f) {
        float in[2] = {samples_[2 * f], samples_[2 * f + 1]};
        step(base + f, in, &samples_[2 * f]);
    }
}

float Synth::loudness(const std::vector<float>& s) {
    const size_t frames = s.size() / 2;
    if (!frames) return 0.0f;
    const size_t window = std::min(frames, size_t(0.1 * kRate));
    auto power = [&](size_t f) {
        return 0.5 * (double(s[2 * f]) * s[2 * f] + double(s[2 * f + 1]) * s[2 * f + 1]);
    };
    double sum = 0.0, loudest = 0.0;
    for (size_t f = 0; f < frames; ++f) {
        sum += power(f);
        if (f >= window) sum -= power(f - window);
        if (f + 1 >= window) loudest = std::max(loudest, sum);
    }
    return float(std::sqrt(std::max(0.0, loudest) / double(window)));
}

float Synth::normalGain(const std::vector<float>& s, float peakDb, float loudnessDb) {
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    if (peak <= 0.0f) return 1.0f;
    float gain = dbToGain(peakDb) / peak;
    if (float rms = loudness(s); rms > 0.0f) gain = std::min(gain, dbToGain(loudnessDb) / rms);
    return gain;
}

}  // namespace eng
