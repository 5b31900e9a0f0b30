#pragma once
// Reads clips kept as small text files next to the art (assets/anim/unicorn/idle.clip).
//
// One clip per file, one statement per line. '#' starts a comment. Words are separated by spaces;
// a word with spaces in it is written in double quotes. Times are seconds from the clip's start.
//
//   clip <name> length <seconds> [loop | once]   first statement; once (hold the last frame) is
//                                                the default
//   track <path> <property>                      the keys that follow belong to this track
//       <path>      "." for the animated object itself, else a path below it: Body/Head,
//                   "Body/Arm L"
//       <property>  localPositionX localPositionY rotationZ scaleX scaleY alpha sprite active
//   key <seconds> <value> [linear | smooth]      the ease shapes the way from the previous key
//       <value>     a number (position in the parent's units, rotation in degrees, alpha 0..1);
//                   for active 1 (shown) or 0 (hidden); for sprite a drawing under the asset
//                   root, art/unicorn/mouth_open.svg
//   event <seconds> <name> [<argument>]          calls the operation bound to name; the argument
//                                                3 is an int, 0.5 a float, anything else (or
//                                                anything quoted) a string
//
//   clip idle length 2.0 loop
//   track Body/Head rotationZ
//     key 0 0
//     key 1.0 3 smooth
//     key 2.0 0
//   track Face/Eyelids active
//     key 0 0
//     key 1.9 1
//   event 1.9 blink
//
// A line that cannot be read is reported with the file and line and skipped (the keys under a
// track line that cannot be read go with it); the rest of the clip still loads.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

struct ClipParseResult {
    std::shared_ptr<const AnimationClip> clip;  // null when there was no readable clip line
    std::vector<std::string> errors;            // "idle.clip:4: ...", already logged
};

class ClipParser {
  public:
    /// Reads clip text; source names it in messages (usually the file's path).
    static ClipParseResult parse(std::string_view text, const std::string& source);
    /// Reads a clip file under the asset root ("anim/unicorn/idle.clip"); a missing file logs and
    /// gives null.
    static std::shared_ptr<const AnimationClip> load(const std::string& path);
};

}  // namespace eng
