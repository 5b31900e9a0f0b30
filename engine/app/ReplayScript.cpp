/*
 * Turns a list of input events into text and back, and plays it into the event system frame by
 * frame. load reads a file and hands its text to parse; save writes what toText gives. Playback
 * keeps its place in the script itself, so feed must be called with rising frame numbers and one
 * script object plays through once.
 */
#include "engine/app/ReplayScript.h"

#include <SDL.h>

#include <sstream>

#include "engine/audio/FileBytes.h"
#include "engine/input/EventSystem.h"

namespace eng {
namespace {

const char* nameOf(ReplayEvent::Kind kind) {
    switch (kind) {
        case ReplayEvent::Kind::Down:
            return "down";
        case ReplayEvent::Kind::Move:
            return "move";
        case ReplayEvent::Kind::Up:
            return "up";
        case ReplayEvent::Kind::Back:
            return "back";
    }
    // Reached only by a value outside the enum; parse would reject this word.
    return "?";
}

// Compares against nameOf, so writing and reading share one spelling. A new kind must be added to
// this list as well as to nameOf, or parse will not know it.
std::optional<ReplayEvent::Kind> kindNamed(const std::string& word) {
    for (auto kind : {ReplayEvent::Kind::Down, ReplayEvent::Kind::Move, ReplayEvent::Kind::Up,
                      ReplayEvent::Kind::Back})
        if (word == nameOf(kind)) return kind;
    return std::nullopt;
}

}  // namespace

// Appends without checking the order. Callers must add in frame order, since feed stops at the
// first event that is not yet due and parse refuses frames that go backwards.
void ReplayScript::add(uint64_t frame, ReplayEvent::Kind kind, Vec2 position) {
    events.push_back({frame, kind, position});
}

std::string ReplayScript::toText() const {
    std::ostringstream out;
    if (!comment.empty()) out << "# " << comment << "\n";
    for (const ReplayEvent& e : events) {
        out << "frame " << e.frame << " " << nameOf(e.kind);
        if (e.kind != ReplayEvent::Kind::Back) out << " " << e.position.x << " " << e.position.y;
        out << "\n";
    }
    if (endFrame) out << "end " << *endFrame << "\n";
    return out.str();
}

std::optional<ReplayScript> ReplayScript::parse(const std::string& text, std::string& error) {
    ReplayScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    uint64_t last = 0;
    // Returns nullopt so that a caller can set the error and leave parse in one statement.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream words(line);
        std::string first;
        // Blank lines and comments are skipped but still counted, so errors name the true line. A
        // script's comment is therefore not restored on reading.
        if (!(words >> first) || first[0] == '#') continue;
        if (first == "end") {
            uint64_t frame = 0;
            if (!(words >> frame)) return fail("end needs a frame");
            script.endFrame = frame;
            continue;
        }
        ReplayEvent e;
        std::string kind;
        if (first != "frame" || !(words >> e.frame >> kind)) return fail("expected 'frame N kind'");
        auto k = kindNamed(kind);
        if (!k) return fail("unknown event '" + kind + "'");
        e.kind = *k;
        if (e.kind != ReplayEvent::Kind::Back && !(words >> e.position.x >> e.position.y))
            return fail("a pointer event needs x and y");
        // Several events may share a frame: 12, 12, 14 passes, while 12, 14, 13 fails on the
        // third.
        if (e.frame < last) return fail("frames go backwards");
        last = e.frame;
        script.events.push_back(e);
    }
    return script;
}

std::optional<ReplayScript> ReplayScript::load(const std::string& path, std::string& error) {
    std::string text;
    if (!readFileBytes(path, text)) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    return parse(text, error);
}

bool ReplayScript::save(const std::string& path) const {
    std::string text = toText();
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "wb");
    if (!rw) return false;
    bool ok = SDL_RWwrite(rw, text.data(), 1, text.size()) == text.size();
    // The close comes first in the expression so it runs even after a short write, and its result
    // counts because buffered data may only reach the disk then.
    return SDL_RWclose(rw) == 0 && ok;
}

void ReplayScript::feed(uint64_t frame, EventSystem& system) {
    // Takes events that are due or overdue, so a skipped frame number loses nothing: after frame
    // 11, a call with 14 delivers events of 12 and 14 together, in order.
    while (next_ < events.size() && events[next_].frame <= frame) {
        const ReplayEvent& e = events[next_++];
        switch (e.kind) {
            case ReplayEvent::Kind::Down:
                system.pointerDown(e.position);
                break;
            case ReplayEvent::Kind::Move:
                system.pointerMove(e.position);
                break;
            case ReplayEvent::Kind::Up:
                system.pointerUp(e.position);
                break;
            case ReplayEvent::Kind::Back:
                system.backKey();
                break;
        }
    }
}

}  // namespace eng
