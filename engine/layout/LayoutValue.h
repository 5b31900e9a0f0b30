#pragma once
// One value of a kinds row or of a layout's [values], as read, with the line it stands on.
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace eng {

struct LayoutValue {
    enum class Kind { Integer, Number, Text, Flag, Point };
    Kind kind = Kind::Integer;
    long long integer = 0;
    double number = 0.0;
    std::string text;
    /// Set when the text is a colour, "#RRGGBB".
    std::optional<Color> color;
    bool flag = false;
    /// From [x, y] (z is 0) or [x, y, z].
    Vec3 point;
    int line = 0;

    /// What the value is, for messages: "an integer", "text", ...
    const char* kindName() const {
        switch (kind) {
            case Kind::Integer:
                return "an integer";
            case Kind::Number:
                return "a number";
            case Kind::Text:
                return "text";
            case Kind::Flag:
                return "a flag";
            case Kind::Point:
                return "a point";
        }
        return "a value";
    }
};

}  // namespace eng
