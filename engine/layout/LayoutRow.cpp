/*
 * Typed getters over the cells of one row, all built on find(). A getter passes the name of the
 * type it wants and a test for it. find() returns the matching cell or reports a miss, and on null
 * the getter returns its default.
 */
#include "engine/layout/LayoutRow.h"

#include "engine/layout/LayoutMiss.h"

namespace eng {

using Kind = LayoutValue::Kind;

// A missing key is reported at the row's line, a wrong type at the line of the cell itself. The
// pointer leads into cells_, so it is good only while the row lives unchanged.
const LayoutValue* LayoutRow::find(std::string_view key, const char* wanted,
                                   const std::function<bool(const LayoutValue&)>& isWanted) const {
    auto it = cells_.find(key);
    if (it == cells_.end()) {
        noteLayoutMiss(file_ + ":" + std::to_string(line_) + ": no '" + std::string(key) +
                       "' in this row");
        return nullptr;
    }
    const LayoutValue& cell = it->second;
    if (isWanted(cell)) return &cell;
    noteLayoutMiss(file_ + ":" + std::to_string(cell.line) + ": '" + std::string(key) + "' is " +
                   cell.kindName() + ", not " + wanted);
    return nullptr;
}

// A cell written 2.0 is a Number and is refused, not rounded.
int LayoutRow::integer(std::string_view key) const {
    const LayoutValue* v =
        find(key, "an integer", [](const LayoutValue& c) { return c.kind == Kind::Integer; });
    return v ? static_cast<int>(v->integer) : 0;
}

float LayoutRow::number(std::string_view key) const {
    const LayoutValue* v = find(key, "a number", [](const LayoutValue& c) {
        return c.kind == Kind::Number || c.kind == Kind::Integer;
    });
    if (!v) return 0.0f;
    return v->kind == Kind::Integer ? static_cast<float>(v->integer)
                                    : static_cast<float>(v->number);
}

// The default is static so that the reference stays valid after the call; otherwise the reference
// belongs to the row.
const std::string& LayoutRow::text(std::string_view key) const {
    static const std::string none;
    const LayoutValue* v =
        find(key, "text", [](const LayoutValue& c) { return c.kind == Kind::Text; });
    return v ? v->text : none;
}

// Tests the colour, not the kind: a colour cell has Kind::Text.
Color LayoutRow::color(std::string_view key) const {
    const LayoutValue* v =
        find(key, "a colour \"#RRGGBB\"", [](const LayoutValue& c) { return c.color.has_value(); });
    return v ? *v->color : Color{};
}

Vec3 LayoutRow::point(std::string_view key) const {
    const LayoutValue* v =
        find(key, "a point", [](const LayoutValue& c) { return c.kind == Kind::Point; });
    return v ? v->point : Vec3{};
}

bool LayoutRow::flag(std::string_view key) const {
    const LayoutValue* v =
        find(key, "a flag", [](const LayoutValue& c) { return c.kind == Kind::Flag; });
    return v && v->flag;
}

}  // namespace eng
