/*
 * Parses a line-based music recipe into chords, melody notes and part settings, then renders one
 * loop of them as a clip. parse() applies a line as a whole or, if something in it is wrong,
 * reports it and goes on with the next. Musical time stays in beats until render() works out the
 * seconds per beat, so the tempo line may come anywhere in the text. The loop is a whole number of
 * bars, enough for the longer of chords and melody; addChords() repeats the chords to fill it,
 * while addMelody() plays the tune once.
 */
#include "engine/audio/MusicRecipe.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Pitch.h"
#include "engine/audio/RecipeLevels.h"
#include "engine/audio/RecipeReader.h"

namespace eng {
namespace {

struct ChordShape {
    std::string_view suffix;
    std::vector<int> steps;  // semitones above the root
};

const std::vector<ChordShape>& chordShapes() {
    static const std::vector<ChordShape> shapes = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},      {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"m7", {0, 3, 7, 10}}, {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},    {"sus2", {0, 2, 7}},   {"sus4", {0, 5, 7}},
        {"add9", {0, 4, 7, 14}}, {"dim", {0, 3, 6}},
    };
    return shapes;
}

Wave readWave(RecipeReader& r) {
    std::string w = r.word("instrument");
    if (w == "sine") return Wave::Sine;
    if (w == "triangle") return Wave::Triangle;
    if (w == "piano") return Wave::Piano;
    r.fail("instrument should be sine, triangle or piano, not '" + w + "'");
}

/// "NAME:BEATS" split in two; the beats are fallback when there is no colon.
std::pair<std::string, double> splitBeats(RecipeReader& r, const std::string& token,
                                          double fallback) {
    auto colon = token.find(':');
    if (colon == std::string::npos) return {token, fallback};
    double value = 0.0;
    if (!RecipeReader::toNumber(token.substr(colon + 1), value) || value < 0.125 || value > 64.0)
        r.fail("beats in '" + token + "' should be a number from 0.125 to 64");
    return {token.substr(0, colon), value};
}

}  // namespace

// Leaves midi untouched when the name is refused. parse() calls it just for that answer and stores
// the name; addChords() calls it again for the notes.
bool MusicRecipe::chordNotes(std::string_view name, int octave, std::vector<int>& midi) {
    int pc = 0;
    size_t used = Pitch::parseClass(name, pc);
    if (!used || name[0] < 'A' || name[0] > 'G') return false;
    std::string_view suffix = name.substr(used);
    for (const ChordShape& shape : chordShapes()) {
        if (shape.suffix != suffix) continue;
        midi.clear();
        // Pitch class 0 in octave 4 starts at 60, so a plain major chord gives 60, 64 and 67.
        for (int step : shape.steps) midi.push_back(pc + 12 * (octave + 1) + step);
        return true;
    }
    return false;
}

MusicRecipe MusicRecipe::parse(const std::string& text, const std::string& source) {
    MusicRecipe m;
    RecipeReader r(text, source);
    // Options are laid over the part passed in. Lead, pad and arpeggio pass what earlier lines
    // set, so a second line changes just the options it names and the instrument, which is
    // required; bass passes fixed starting values and so begins afresh.
    auto readPart = [&](Part part, bool arpeggio) {
        part.on = true;
        part.wave = readWave(r);
        while (!r.atEnd()) {
            std::string option = r.word("option");
            if (option == "gain")
                part.gain = float(r.number("gain", 0.0, 1.0));
            else if (option == "octave")
                part.octave = int(r.number("octave", 1.0, 7.0));
            else if (option == "pan")
                part.pan = float(r.number("pan", -1.0, 1.0));
            else if (arpeggio && option == "every")
                part.every = r.number("beats", 0.125, 4.0);
            else if (arpeggio && option == "pattern") {
                std::string steps = r.word("pattern such as 1-2-3-2");
                part.pattern.clear();
                // The loop also runs when at equals the size, so that "1-" yields an empty last
                // step and is refused; otherwise the stray dash would pass. For "1-2", at goes 0,
                // 2, 4.
                for (size_t at = 0; at <= steps.size();) {
                    size_t dash = std::min(steps.find('-', at), steps.size());
                    std::string step = steps.substr(at, dash - at);
                    if (step.size() != 1 || step[0] < '1' || step[0] > '8')
                        r.fail("pattern steps are chord tones 1 to 8, as in 1-2-3-2");
                    part.pattern.push_back(step[0] - '0');
                    at = dash + 1;
                }
            } else
                r.fail("unknown option '" + option + "'");
        }
        return part;
    };
    while (r.nextLine()) {
        try {
            std::string first = r.word("a word");
            // The line works on a copy, which replaces m after the last check, so a failure
            // halfway through a list of chords adds none of them.
            MusicRecipe next = m;
            if (first == "tempo")
                next.tempo_ = float(r.number("beats per minute", 30.0, 240.0));
            else if (first == "meter")
                next.meter_ = int(r.number("beats per bar", 2.0, 12.0));
            else if (first == "chords") {
                if (r.atEnd()) r.fail("missing chord names");
                while (!r.atEnd()) {
                    // A chord without beats lasts one bar in the meter known at this line; a later
                    // meter line does not stretch it.
                    auto [name, beats] = splitBeats(r, r.word("chord"), next.meter_);
                    std::vector<int> ignored;
                    if (!chordNotes(name, 4, ignored)) r.fail("'" + name + "' is not a chord name");
                    next.chords_.push_back({name, beats});
                }
            } else if (first == "melody") {
                while (!r.atEnd()) {
                    std::string token = r.word("note");
                    if (token == "|") continue;
                    auto [name, beats] = splitBeats(r, token, 1.0);
                    // A rest keeps the value -1, which addMelody() counts in time but does not
                    // play.
                    int midi = -1;
                    if (name != "r" && !Pitch::parse(name, midi))
                        r.fail("'" + name + "' is not a note (E5) or a rest (r)");
                    next.melody_.push_back({midi, beats});
                }
            } else if (first == "lead")
                next.lead_ = readPart(m.lead_, false);
            else if (first == "pad")
                next.pad_ = readPart(m.pad_, false);
            else if (first == "arpeggio")
                next.arpeggio_ = readPart(m.arpeggio_, true);
            else if (first == "bass")
                next.bass_ = readPart({false, Wave::Triangle, 0.25f, 3}, false);
            else if (first == "echo") {
                next.echoBeats_ = r.number("echo delay beats", 0.125, 8.0);
                readEchoAmounts(r, next.echo_);
            } else if (!readLevel(r, first, next.peakDb_, next.loudnessDb_))
                r.fail("unknown word '" + first + "'");
            if (!r.atEnd()) r.fail("unexpected '" + r.peek() + "'");
            m = std::move(next);
        } catch (const RecipeReader::LineError& e) {
            r.report(e.what());
        }
    }
    m.errors_ = r.errors();
    return m;
}

double MusicRecipe::totalBeats() const {
    double chords = 0.0, melody = 0.0;
    for (const Chord& c : chords_) chords += c.beats;
    for (const Note& n : melody_) melody += n.beats;
    return std::max(chords, melody);
}

int MusicRecipe::bars() const {
    // 14 beats in a meter of 4 make 3.5, rounded up to 4 bars. The small subtraction stops a
    // rounding error just above a whole number from adding an empty bar.
    return int(std::ceil(totalBeats() / meter_ - 1e-9));
}

double MusicRecipe::lengthSeconds() const {
    return bars() * meter_ * 60.0 / tempo_;
}

void MusicRecipe::addChords(Synth& synth, double beat) const {
    if (chords_.empty()) return;
    const double loopBeats = double(bars() * meter_);
    std::vector<int> tones;
    size_t index = 0;
    for (double at = 0.0; at < loopBeats - 1e-9; ++index) {
        const Chord& chord = chords_[index % chords_.size()];
        // The last chord is cut at the loop's end: one 6-beat chord in an 8-beat loop plays for 6
        // beats, then for 2.
        const double span = std::min(chord.beats, loopBeats - at);
        chordNotes(chord.name, 4, tones);
        SynthNote n;
        n.start = at * beat;
        if (pad_.on) {
            // Every chord in one octave from A below, so the held chords move little and blend.
            const int low = 12 * (pad_.octave + 1) - 3;
            for (int tone : tones) {
                n.wave = pad_.wave;
                // Folds the tone into the twelve semitones from low up. With octave 4 low is 57,
                // so 67, 71, 74 become 67, 59, 62. The second modulo is for tones under low, where
                // % can give a negative result.
                n.frequency = Pitch::frequency(low + ((tone - low) % 12 + 12) % 12);
                n.duration = span * beat + 0.5;
                // Short chords get a shorter fade-in: at 0.5 seconds a beat, 4 beats use 0.4 and 1
                // beat about 0.17.
                n.attack = float(std::min(0.4, span * beat / 3.0));
                n.release = 0.5f;
                n.gain = pad_.gain;
                n.pan = pad_.pan;
                n.tremoloRate = 0.25f;
                n.tremoloDepth = 0.15f;
                synth.add(n);
            }
        }
        if (arpeggio_.on) {
            const int shift = 12 * (arpeggio_.octave - 4);
            const int count = int(tones.size());
            // k starts at 0 for each chord, so the pattern does too. The margin keeps rounding
            // from adding a note at the start of the next chord.
            for (int k = 0; at + k * arpeggio_.every < at + span - 1e-9; ++k) {
                int step = arpeggio_.pattern[size_t(k) % arpeggio_.pattern.size()] - 1;
                SynthNote a;
                a.start = (at + k * arpeggio_.every) * beat;
                a.wave = arpeggio_.wave;
                // Steps beyond the chord's tones climb by octaves: with three tones, step 4 is the
                // first tone 12 semitones up, and step 8 the second tone 24 up.
                a.frequency = Pitch::frequency(tones[step % count] + 12 * (step / count) + shift);
                a.duration = arpeggio_.every * beat * 2.0 + 0.2;
                a.attack = 0.003f;
                a.decay = 0.6f;
                a.release = 0.15f;
                a.gain = arpeggio_.gain;
                a.pan = arpeggio_.pan;
                synth.add(a);
            }
        }
        if (bass_.on) {
            // Bass notes are counted from the chord's start, not from the bar line: 6 beats in a
            // meter of 4 give notes at 0 and 4, the second for 2 beats.
            for (double b = 0.0; b < span - 1e-9; b += meter_) {
                SynthNote low;
                low.start = (at + b) * beat;
                low.wave = bass_.wave;
                low.frequency = Pitch::frequency(tones[0] + 12 * (bass_.octave - 4));
                low.duration = std::min(double(meter_), span - b) * beat + 0.15;
                low.attack = 0.015f;
                low.decay = 1.5f;
                low.release = 0.2f;
                low.lowpass = 900.0f;
                low.gain = bass_.gain;
                low.pan = bass_.pan;
                synth.add(low);
            }
        }
        at += span;
    }
}

void MusicRecipe::addMelody(Synth& synth, double beat) const {
    double at = 0.0;
    for (const Note& note : melody_) {
        if (note.midi >= 0) {
            SynthNote n;
            n.start = at * beat;
            n.wave = lead_.wave;
            n.frequency = Pitch::frequency(note.midi);
            n.duration = note.beats * beat + 0.3;
            n.attack = 0.004f;
            n.decay = 1.0f;
            n.release = 0.25f;
            n.gain = lead_.gain;
            n.pan = lead_.pan;
            synth.add(n);
        }
        at += note.beats;
    }
}

AudioClip MusicRecipe::render(std::string name) const {
    // Without chords or melody there are no bars, and the clip is empty.
    if (bars() <= 0) return {};
    const double beat = 60.0 / tempo_;
    Synth synth(lengthSeconds(), true);
    addChords(synth, beat);
    addMelody(synth, beat);
    EchoSettings echo = echo_;
    // 0.75 beats at tempo 120 become 0.375 seconds.
    echo.delay = float(echoBeats_ * beat);
    synth.echo(echo);
    return synth.toClip(std::move(name), peakDb_, loudnessDb_);
}

}  // namespace eng
