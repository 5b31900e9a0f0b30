/*
 * Turns recipe lines into a flat list of synth notes plus a few settings for the whole sound, then
 * renders both in one go. Repeats are spread out into separate notes while parsing, so the synth
 * needs to know nothing of them. A line takes effect whole or not at all: an error thrown anywhere
 * in it is reported, and parsing goes on with the next. Rendering mixes the notes, then adds the
 * echo, then normalises, so the echo counts towards the peak and loudness.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/RecipeLevels.h"
#include "engine/audio/RecipeReader.h"

namespace eng {
namespace {

// Leaves wave alone when the word is no wave name, so the caller's default stands. Noise is
// missing here because it is a kind of layer, not a wave a tone can pick.
bool waveNamed(const std::string& word, Wave& wave) {
    if (word == "sine")
        wave = Wave::Sine;
    else if (word == "triangle")
        wave = Wave::Triangle;
    else if (word == "piano")
        wave = Wave::Piano;
    else
        return false;
    return true;
}

// Filled while the options are read and used only after the last one, so repeat, step and fade may
// come in any order. The defaults give one unchanged note.
struct Repeat {
    int count = 1;
    double every = 0.0;
    double step = 0.0;  // semitones
    double fade = 1.0;
};

/// One "tone", "sweep" or "noise" line after its first word, as the notes it makes.
std::vector<SynthNote> readLayer(RecipeReader& r, const std::string& kind, double at) {
    SynthNote n;
    n.start = at;
    if (kind == "noise") {
        n.wave = Wave::Noise;
    } else {
        n.frequency = float(r.frequency("frequency"));
        if (kind == "sweep") n.frequencyEnd = float(r.frequency("end frequency"));
    }
    n.duration = r.number("seconds", 0.001, 30.0);
    // The word is only peeked at until it proves to be a wave; otherwise it is left for the option
    // loop below.
    if (kind != "noise" && waveNamed(r.peek(), n.wave)) r.word("wave");
    Repeat repeat;
    // Runs until the line is used up, so no check for leftover words is needed after it. An option
    // given twice keeps its last value.
    while (!r.atEnd()) {
        std::string option = r.word("option");
        auto seconds = [&](const char* what) { return float(r.number(what, 0.0, 30.0)); };
        if (option == "attack")
            n.attack = seconds("attack seconds");
        else if (option == "release")
            n.release = seconds("release seconds");
        else if (option == "decay")
            n.decay = seconds("decay seconds");
        else if (option == "gain")
            n.gain = float(r.number("gain", 0.0, 1.0));
        else if (option == "pan")
            n.pan = float(r.number("pan", -1.0, 1.0));
        else if (option == "vibrato") {
            n.vibratoRate = float(r.number("vibrato Hz", 0.0, 40.0));
            n.vibratoDepth = float(r.number("vibrato semitones", 0.0, 12.0));
        } else if (option == "tremolo") {
            n.tremoloRate = float(r.number("tremolo Hz", 0.0, 40.0));
            n.tremoloDepth = float(r.number("tremolo depth", 0.0, 1.0));
        } else if (option == "lowpass") {
            n.lowpass = float(r.number("lowpass Hz", 20.0, 20000.0));
            // The second cutoff is optional: in "lowpass 1200 highpass 200" the next word is no
            // number, so it is read as the next option.
            if (r.peekIsNumber()) n.lowpassEnd = float(r.number("lowpass end Hz", 20.0, 20000.0));
        } else if (option == "highpass")
            n.highpass = float(r.number("highpass Hz", 20.0, 20000.0));
        else if (option == "seed")
            n.seed = uint32_t(r.number("seed", 0.0, 4e9));
        else if (option == "repeat") {
            repeat.count = int(r.number("repeat count", 1.0, 64.0));
            repeat.every = r.number("repeat seconds", 0.0, 10.0);
        } else if (option == "step")
            repeat.step = r.number("step semitones", -24.0, 24.0);
        else if (option == "fade")
            repeat.fade = r.number("fade", 0.0, 1.0);
        else if (Wave ignored; waveNamed(option, ignored))
            r.fail("the wave comes right after the seconds");
        else
            r.fail("unknown option '" + option + "'");
    }
    std::vector<SynthNote> notes;
    for (int k = 0; k < repeat.count; ++k) {
        SynthNote copy = n;
        // Twelve semitones double the pitch: with step 4 the first three notes get the factors 1,
        // 1.26 and 1.59.
        float bend = float(std::pow(2.0, k * repeat.step / 12.0));
        copy.start += k * repeat.every;
        copy.frequency *= bend;
        // Both ends of a sweep are scaled alike, so each repeat glides over the same interval.
        copy.frequencyEnd *= bend;
        // With gain 0.5 and fade 0.7 the notes get 0.5, 0.35 and 0.245. A fade of 0 still leaves
        // the first note, as pow(0, 0) is 1.
        copy.gain *= float(std::pow(repeat.fade, k));
        // Each repeat gets a seed of its own, or repeated noise would be the same samples again.
        copy.seed += uint32_t(k);
        notes.push_back(copy);
    }
    return notes;
}

}  // namespace

SoundRecipe SoundRecipe::parse(const std::string& text, const std::string& source) {
    SoundRecipe recipe;
    RecipeReader r(text, source);
    while (r.nextLine()) {
        try {
            std::string first = r.word("a word");
            // Below zero means no "at" was read, which keeps "at 0" distinct: "at 0 loop" is still
            // refused.
            double at = -1.0;
            if (first == "at") {
                at = r.number("start seconds", 0.0, 60.0);
                first = r.word("tone, sweep or noise");
            }
            if (first == "tone" || first == "sweep" || first == "noise") {
                auto notes = readLayer(r, first, std::max(0.0, at));
                // Reached only once the whole line has been read, so a bad option adds no notes.
                recipe.notes_.insert(recipe.notes_.end(), notes.begin(), notes.end());
                continue;
            }
            if (at >= 0.0) r.fail("'at' is followed by tone, sweep or noise, not '" + first + "'");
            // Settings are changed on a copy that replaces the recipe only at the end of the line.
            // An "echo 0.2 0.5" with its mix missing thus leaves the earlier echo untouched.
            SoundRecipe next = recipe;
            if (first == "length")
                next.length_ = r.number("length seconds", 0.01, 60.0);
            else if (first == "loop")
                next.loop_ = true;
            else if (first == "echo") {
                next.echo_.delay = float(r.number("echo delay seconds", 0.01, 2.0));
                readEchoAmounts(r, next.echo_);
            } else if (!readLevel(r, first, next.peakDb_, next.loudnessDb_))
                r.fail("unknown word '" + first + "'");
            // Catches words left over after a complete setting, such as the 2 in "loop 2".
            if (!r.atEnd()) r.fail("unexpected '" + r.peek() + "'");
            recipe = std::move(next);
        } catch (const RecipeReader::LineError& e) {
            r.report(e.what());
        }
    }
    recipe.errors_ = r.errors();
    return recipe;
}

double SoundRecipe::lengthSeconds() const {
    // An explicit length wins even when the layers run longer; the synth then cuts them off, or
    // wraps them round in a loop.
    if (length_ > 0.0) return length_;
    double end = 0.0;
    for (const SynthNote& n : notes_) end = std::max(end, n.start + n.duration);
    // A loop needs no tail, as its echoes go round to the start. Otherwise a delay of 0.2 s with
    // feedback 0.5 adds 10 repeats, at least 2 s.
    return loop_ ? end : end + Synth::echoTail(echo_);
}

AudioClip SoundRecipe::render(std::string name) const {
    if (notes_.empty()) return {};
    // The synth's buffer is sized here once, so the length has to cover the echo before any note
    // is added.
    Synth synth(lengthSeconds(), loop_);
    for (const SynthNote& n : notes_) synth.add(n);
    synth.echo(echo_);
    return synth.toClip(std::move(name), peakDb_, loudnessDb_);
}

}  // namespace eng
