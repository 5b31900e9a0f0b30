#pragma once
// WAV files: decoded through SDL (so they load the same with or without a sound device) and
// written as 16-bit stereo 44100 Hz, the clip format.
#include <string>

#include "engine/audio/AudioClip.h"

namespace eng {

class WavFile {
  public:
    /// True when the bytes start like a WAV file.
    static bool looksLikeWav(const std::string& bytes);
    /// Decodes any WAV layout SDL reads (8/16/32-bit, float, ADPCM; any rate) into a clip;
    /// an empty clip and a reason in error when it cannot.
    static AudioClip decode(std::string name, const std::string& bytes, std::string& error);
    /// Writes a clip to path; false (and a log line) when the file cannot be written.
    static bool write(const AudioClip& clip, const std::string& path);
};

}  // namespace eng
