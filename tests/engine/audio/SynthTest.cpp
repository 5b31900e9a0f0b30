/*
 * Checks the sound generator by measuring the samples it renders. The tests fill in notes, add
 * them to a synth of a given length, in two of them run an echo over the result, and then read the
 * buffer. That buffer interleaves two channels: frame f has its left sample at 2f and its right at
 * 2f + 1. Level is judged by peaks or by distance from a formula, pitch by counting zero
 * crossings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "AudioTestSupport.h"
#include "engine/audio/Synth.h"

namespace eng::test {

namespace {
constexpr double kRate = AudioClip::kSampleRate;

/// Upward zero crossings of the left channel between two times (seconds).
int crossings(const std::vector<float>& s, double from, double to) {
    int n = 0;
    // Starts one frame late because a frame is compared with the one before it; from 0.0 the first
    // pair is frames 0 and 1.
    for (size_t f = size_t(from * kRate) + 1; f < size_t(to * kRate); ++f)
        if (s[2 * (f - 1)] < 0.0f && s[2 * f] >= 0.0f) ++n;
    return n;
}
}  // namespace

TEST(SynthTest, TonesHaveTheirPitchShapeAndLevel) {
    SynthNote tone;
    tone.frequency = 440.0f;
    tone.duration = 1.0;
    tone.attack = tone.release = 0.01f;
    tone.gain = 0.5f;
    Synth synth(1.0, false);
    synth.add(tone);
    const std::vector<float>& s = synth.samples();
    double worst = 0.0;
    // The attack and release take 0.01 s each, so the span from 0.02 to 0.98 s holds the full gain
    // of 0.5.
    for (size_t f = size_t(0.02 * kRate); f < size_t(0.98 * kRate); ++f)
        worst = std::max(worst, std::fabs(s[2 * f] - 0.5 * std::sin(2.0 * std::numbers::pi * 440.0 *
                                                                    f / kRate)));
    EXPECT_LT(worst, 1e-3) << "a clean sine, in tune";
    EXPECT_EQ(s[0], 0.0f) << "the soft attack starts from silence";
    EXPECT_LT(std::fabs(s[s.size() - 2]), 1e-3f) << "and the release ends in it";

    struct Glide {
        Wave wave;
        float from, to;
    };
    // The expected counts assume equal pitch ratios in equal times, read at 0.05 s, the middle of
    // the window. The sine gives 400 * 0.1 * 2^0.05, about 41.4 crossings, at its start and about
    // 77.3 at its end.
    for (Glide g : {Glide{Wave::Sine, 400.0f, 800.0f}, Glide{Wave::Triangle, 900.0f, 300.0f}}) {
        SCOPED_TRACE(g.from);
        SynthNote sweep;
        sweep.wave = g.wave;
        sweep.frequency = g.from;
        sweep.frequencyEnd = g.to;
        sweep.duration = 1.0;
        Synth glide(1.0, false);
        glide.add(sweep);
        // A tenth of a second at the start and at the end holds about a tenth of each pitch.
        EXPECT_NEAR(crossings(glide.samples(), 0.0, 0.1),
                    g.from * 0.1 * std::pow(g.to / g.from, 0.05), 2);
        EXPECT_NEAR(crossings(glide.samples(), 0.9, 1.0),
                    g.to * 0.1 * std::pow(g.from / g.to, 0.05), 2);
    }
}

TEST(SynthTest, EchoesRepeatSofterAndLaterOnTheRight) {
    SynthNote blip;
    blip.frequency = 500.0f;
    blip.duration = 0.02;
    blip.attack = blip.release = 0.005f;
    Synth synth(1.0, false);
    synth.add(blip);
    // As the checks below read them: 0.2 s delay on the left, half level per repeat, a first echo
    // as loud as the note, and 1.5 times the delay, 0.3 s, on the right.
    synth.echo({0.2f, 0.5f, 1.0f, 1.5f});
    const std::vector<float>& s = synth.samples();
    auto peakNear = [&](double t, int ch) {
        float p = 0.0f;
        for (size_t f = size_t(t * kRate); f < size_t((t + 0.03) * kRate); ++f)
            p = std::max(p, std::fabs(s[2 * f + ch]));
        return p;
    };
    const float dry = peakNear(0.0, 0);
    EXPECT_NEAR(peakNear(0.2, 0), dry, 0.05f * dry) << "first echo on the left at 0.2 s";
    EXPECT_NEAR(peakNear(0.4, 0), 0.5f * dry, 0.05f * dry) << "each repeat at half";
    EXPECT_LT(peakNear(0.2, 1), 0.01f * dry) << "the right side waits longer";
    EXPECT_NEAR(peakNear(0.3, 1), dry, 0.05f * dry);
}

TEST(SynthTest, ALoopSoundsLikeEndlessPlay) {
    // The same notes and echo, once round a wrapping loop and five times in a row on a plain
    // buffer: by the fourth pass, what came before sounds as it would after endless play.
    const double loop = 1.0;
    std::vector<SynthNote> notes;
    for (int i = 0; i < 4; ++i) {
        SynthNote n;
        n.wave = i % 2 ? Wave::Piano : Wave::Triangle;
        n.start = 0.1 + 0.25 * i;
        n.duration = 0.6;  // the last ones ring past the end of the loop
        n.frequency = 300.0f + 110.0f * i;
        n.decay = 0.4f;
        n.pan = i % 2 ? 0.5f : -0.5f;
        notes.push_back(n);
    }
    const EchoSettings echo{0.15f, 0.4f, 0.3f, 1.33f};
    // Counted from 0, pass 3 is the fourth. It spans seconds 3 to 4 of the straight buffer, so it
    // also holds the tails of pass 2, whose last note ends at 2.85 + 0.6 = 3.45 s.
    const int passes = 5, compared = 3;
    Synth wrapped(loop, true), straight(passes * loop, false);
    for (const SynthNote& n : notes) {
        wrapped.add(n);
        for (int pass = 0; pass < passes; ++pass) {
            SynthNote copy = n;
            copy.start += pass * loop;
            straight.add(copy);
        }
    }
    wrapped.echo(echo);
    straight.echo(echo);
    const std::vector<float>& a = wrapped.samples();
    const std::vector<float>& b = straight.samples();
    const size_t frames = wrapped.frames();
    float worst = 0.0f, peak = 0.0f;
    for (size_t i = 0; i < 2 * frames; ++i) {
        worst = std::max(worst, std::fabs(a[i] - b[compared * 2 * frames + i]));
        peak = std::max(peak, std::fabs(a[i]));
    }
    EXPECT_LT(worst, 2e-4f * peak);
}

}  // namespace eng::test
