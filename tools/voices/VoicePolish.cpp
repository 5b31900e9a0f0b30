// Tidies a word spoken by the speech synthesiser for the game: converts it to the clip format
// (44100 Hz stereo), trims the silence around it, softens its ends and brings it to the level of
// the game's other sounds. Every word is levelled on the voiced part of it as a whole, so a short
// "A" and a long "W" sound equally loud one after the other in the alphabet game.
//   voice_polish <spoken.wav> <out.wav>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/FileBytes.h"
#include "engine/audio/WavFile.h"

namespace {

constexpr float kSilence = 0.02f;                   // of the peak: below it is silence
constexpr double kLeadIn = 0.015, kTail = 0.06;     // seconds kept around the word
constexpr double kFadeIn = 0.008, kFadeOut = 0.04;  // seconds of soft ends
constexpr float kPeakDb = -6.0f;                    // like the synthesised sounds
constexpr float kVoicedDb = -18.0f;                 // RMS of the voiced part, dBFS
constexpr double kWindow = 0.02;                    // seconds a loudness window spans
constexpr float kVoicedGateDb = -20.0f;  // windows this far below the loudest one are not voiced

float dbToGain(float db) {
    return std::pow(10.0f, db / 20.0f);
}

// RMS of the windows of interleaved stereo that are voiced (near the loudest one), 0..1.
float voicedLoudness(const std::vector<float>& word, size_t rate) {
    const size_t window = 2 * size_t(kWindow * double(rate));
    std::vector<float> squares;
    for (size_t at = 0; at + window <= word.size(); at += window) {
        double sum = 0.0;
        for (size_t i = at; i < at + window; ++i) sum += double(word[i]) * word[i];
        squares.push_back(float(sum / double(window)));
    }
    if (squares.empty()) return 0.0f;
    const float gate = *std::max_element(squares.begin(), squares.end()) * dbToGain(kVoicedGateDb) *
                       dbToGain(kVoicedGateDb);
    double sum = 0.0;
    size_t voiced = 0;
    for (float sq : squares)
        if (sq >= gate) sum += sq, ++voiced;
    return float(std::sqrt(sum / double(voiced)));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        SDL_Log("usage: %s <spoken.wav> <out.wav>", argv[0]);
        return 2;
    }
    std::string bytes, error;
    if (!eng::readFileBytes(argv[1], bytes)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "cannot read '%s'", argv[1]);
        return 1;
    }
    eng::AudioClip spoken = eng::WavFile::decode("voice", bytes, error);
    if (spoken.isEmpty()) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "'%s' is not a readable WAV: %s", argv[1],
                     error.c_str());
        return 1;
    }

    const size_t frames = spoken.frameCount();
    const int16_t* in = spoken.samples();
    const float peak = spoken.peak() * 32768.0f;
    auto loud = [&](size_t f) {
        return std::max(std::abs(int(in[2 * f])), std::abs(int(in[2 * f + 1]))) > kSilence * peak;
    };
    size_t first = 0, last = frames;
    while (first < frames && !loud(first)) ++first;
    while (last > first && !loud(last - 1)) --last;
    const size_t rate = eng::AudioClip::kSampleRate;
    first -= std::min(first, size_t(kLeadIn * rate));
    last = std::min(frames, last + size_t(kTail * rate));

    std::vector<float> word(2 * (last - first));
    const size_t length = last - first;
    for (size_t f = 0; f < length; ++f) {
        const double t = double(f) / rate, left = double(length - f) / rate;
        const float fade = float(std::min({1.0, t / kFadeIn, left / kFadeOut}));
        for (int ch = 0; ch < 2; ++ch)
            word[2 * f + ch] = float(in[2 * (first + f) + ch]) / 32768.0f * fade * fade;
    }
    float peakOfWord = 0.0f;
    for (float v : word) peakOfWord = std::max(peakOfWord, std::fabs(v));
    const float voiced = voicedLoudness(word, rate);
    float gain = 1.0f;
    if (peakOfWord > 0.0f && voiced > 0.0f)
        gain = std::min(dbToGain(kPeakDb) / peakOfWord, dbToGain(kVoicedDb) / voiced);
    eng::AudioClip polished = eng::AudioClip::fromSamples("voice", word, 2, int(rate), gain);
    return eng::WavFile::write(polished, argv[2]) ? 0 : 1;
}
