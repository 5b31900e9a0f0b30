/*
 * Parses TOML text into a LayoutData, checking it on the way and stopping at the first fault.
 * readLayout sets the thread's line index, parses the text and hands the root table to readTop,
 * which settles frame and art and then passes each section to its reader in file order. The
 * readers use small typed converters that throw a Fault with a line number. readLayout catches it
 * and returns a fresh LayoutData with just path and error set. The helpers that find line numbers
 * need currentLines, so they work only during a readLayout call.
 */
#include "engine/layout/LayoutReader.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <toml.hpp>

#include "engine/audio/FileBytes.h"
#include "engine/render/Sprite.h"

namespace eng {
namespace {

using Value = toml::value;

// The first fault stops the reading; readLayout turns it into "FILE:LINE: reason".
struct Fault {
    int line;
    std::string reason;
};

// Being noreturn lets number() end with a call to this and no return value after it.
[[noreturn]] void fail(int line, std::string reason) {
    throw Fault{line, std::move(reason)};
}

// Where each line starts, for line numbers from byte offsets: the TOML reader counts them by
// walking the file from its start for every value asked, which made a room-sized file take tens
// of milliseconds.
class LineIndex {
  public:
    explicit LineIndex(const std::string& text) {
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') breaks_.push_back(i);
    }
    int lineAt(size_t offset) const {
        return 1 + static_cast<int>(std::lower_bound(breaks_.begin(), breaks_.end(), offset) -
                                    breaks_.begin());
    }

  private:
    // Offsets of the newlines, ascending because the constructor scans from the front; the binary
    // search in lineAt depends on that order.
    std::vector<size_t> breaks_;
};

// The file being read on this thread; set by readLayout for the whole of one reading.
thread_local const LineIndex* currentLines = nullptr;

size_t offsetOf(const Value& v) {
    const auto* region = dynamic_cast<const toml::detail::region*>(toml::detail::get_region(v));
    return region ? static_cast<size_t>(region->first() - region->begin()) : 0;
}

// Dereferences currentLines unchecked, so it must run inside readLayout, on the same thread.
int lineOf(const Value& v) {
    return currentLines->lineAt(offsetOf(v));
}

std::string inQuotes(std::string_view key) {
    return "'" + std::string(key) + "'";
}

// The date and time types have no test of their own and fall through to the last line.
const char* kindOf(const Value& v) {
    if (v.is_integer()) return "an integer";
    if (v.is_floating()) return "a number";
    if (v.is_string()) return "text";
    if (v.is_boolean()) return "a flag";
    if (v.is_array()) return "a list";
    if (v.is_table()) return "a table";
    return "a date";
}

// A table's keys in file order (the reader keeps them hashed), so the fault reported is the first.
std::vector<std::pair<std::string, const Value*>> inFileOrder(const Value& table) {
    // The pointers lead into table's own values, so the result must not outlive the table.
    std::vector<std::pair<std::string, const Value*>> out;
    for (const auto& [key, value] : table.as_table()) out.emplace_back(key, &value);
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return offsetOf(*a.second) < offsetOf(*b.second);
    });
    return out;
}

std::string text(const Value& v, std::string_view key) {
    if (!v.is_string()) fail(lineOf(v), inQuotes(key) + " must be text, not " + kindOf(v));
    return v.as_string().str;
}

// Integers are taken as well, so rotation = 90 reads the same as rotation = 90.0.
float number(const Value& v, std::string_view key) {
    if (v.is_integer()) return static_cast<float>(v.as_integer());
    if (v.is_floating()) return static_cast<float>(v.as_floating());
    fail(lineOf(v), inQuotes(key) + " must be a number, not " + kindOf(v));
}

// Strict: 0, 1 or the text "true" is a fault, not a flag.
bool flag(const Value& v, std::string_view key) {
    if (!v.is_boolean())
        fail(lineOf(v), inQuotes(key) + " must be true or false, not " + kindOf(v));
    return v.as_boolean();
}

// A list of 2 to most numbers, integers and floats mixed freely: [1, 2.5, 3] passes with most 3
// and fails with most 2. Passing this is what lets toPoint index the list without checks of its
// own.
bool isPoint(const Value& v, size_t most) {
    if (!v.is_array() || v.as_array().size() < 2 || v.as_array().size() > most) return false;
    const auto& xs = v.as_array();
    return std::all_of(xs.begin(), xs.end(),
                       [](const Value& x) { return x.is_integer() || x.is_floating(); });
}

// Call only after isPoint has accepted v: the size is not checked here, and xs[0] and xs[1] must
// exist. A missing z stays 0.
Vec3 toPoint(const Value& v) {
    const auto& xs = v.as_array();
    Vec3 p{number(xs[0], "x"), number(xs[1], "y"), 0.0f};
    if (xs.size() == 3) p.z = number(xs[2], "z");
    return p;
}

Vec3 point3(const Value& v, std::string_view key) {
    if (!isPoint(v, 3)) fail(lineOf(v), inQuotes(key) + " must be [x, y] or [x, y, z]");
    return toPoint(v);
}

Vec2 point2(const Value& v, std::string_view key) {
    if (!isPoint(v, 2)) fail(lineOf(v), inQuotes(key) + " must be [x, y]");
    return toPoint(v).xy();
}

// Both ends are allowed. The message prints the limits as integers, so a fractional limit would be
// shown cut short.
float within(float x, float low, float high, const Value& v, std::string_view key) {
    if (x < low || x > high)
        fail(lineOf(v), inQuotes(key) + " must be from " + std::to_string(int(low)) + " to " +
                            std::to_string(int(high)));
    return x;
}

// Tests by opening the file the way a reader would and closing it again at once.
bool fileExists(const std::string& path) {
    SDL_RWops* rw = openFileForReading(path);
    if (rw) SDL_RWclose(rw);
    return rw != nullptr;
}

// Accepts exactly '#' and six hex digits, in either case; c is left untouched when this returns
// false. "#FF8000" becomes the number 0xFF8000.
bool readColor(const std::string& s, Color& c) {
    if (s.size() != 7 || s[0] != '#') return false;
    // The digits are checked before std::stoul because that would skip leading spaces, take a sign
    // and stop quietly at the first bad character. The cast matters too: std::isxdigit is
    // undefined for a negative char.
    if (!std::all_of(s.begin() + 1, s.end(),
                     [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)) != 0; }))
        return false;
    c = Color::hex(static_cast<unsigned>(std::stoul(s.substr(1), nullptr, 16)));
    return true;
}

// What each key of an [[object]] sets.
using Field = void (*)(LayoutEntry&, const Value&);
// Maps a key to the function that checks and stores its value, so supporting a new key takes one
// more entry here. The handlers capture nothing, which is what lets them convert to plain function
// pointers. The map is built on the first call and is sorted, so namesOf lists the keys
// alphabetically.
const std::map<std::string, Field, std::less<>>& objectFields() {
    static const std::map<std::string, Field, std::less<>> fields{
        {"name", [](LayoutEntry& e, const Value& v) { e.name = text(v, "name"); }},
        {"parent", [](LayoutEntry& e, const Value& v) { e.parent = text(v, "parent"); }},
        {"drawing", [](LayoutEntry& e, const Value& v) { e.drawing = text(v, "drawing"); }},
        {"at", [](LayoutEntry& e, const Value& v) { e.at = point3(v, "at"); }},
        {"pivot", [](LayoutEntry& e, const Value& v) { e.pivot = point2(v, "pivot"); }},
        {"size", [](LayoutEntry& e, const Value& v) { e.size = point2(v, "size"); }},
        {"rotation", [](LayoutEntry& e, const Value& v) { e.rotation = number(v, "rotation"); }},
        {"scale",
         [](LayoutEntry& e, const Value& v) {
             // One number scales both axes alike: 2 gives (2, 2).
             if (v.is_integer() || v.is_floating()) {
                 float s = number(v, "scale");
                 e.scale = {s, s};
             } else if (isPoint(v, 2)) {
                 e.scale = toPoint(v).xy();
             } else {
                 fail(lineOf(v), "'scale' must be a number or [x, y]");
             }
         }},
        {"color",
         [](LayoutEntry& e, const Value& v) {
             Color c;
             if (!readColor(text(v, "color"), c))
                 fail(lineOf(v), "'color' must be a colour written \"#RRGGBB\"");
             e.color = c;
         }},
        {"hidden", [](LayoutEntry& e, const Value& v) { e.hidden = flag(v, "hidden"); }},
        {"touch", [](LayoutEntry& e, const Value& v) { e.touch = flag(v, "touch"); }},
        {"alpha", [](LayoutEntry& e,
                     const Value& v) { e.alpha = within(number(v, "alpha"), 0, 1, v, "alpha"); }},
        {"layer",
         [](LayoutEntry& e, const Value& v) {
             // A float such as 3.0 is refused rather than rounded. The range is checked before the
             // value is narrowed to int, so a huge number faults instead of wrapping into 0..31.
             if (!v.is_integer())
                 fail(lineOf(v), "'layer' must be an integer, not " + std::string(kindOf(v)));
             e.layer = static_cast<int>(within(float(v.as_integer()), 0, 31, v, "layer"));
         }},
    };
    return fields;
}

std::string namesOf(const std::map<std::string, Field, std::less<>>& fields) {
    std::string names;
    for (const auto& [name, field] : fields) names += (names.empty() ? "" : ", ") + name;
    return names;
}

// Stores the keys one by one in file order, then checks the rules that involve several keys, which
// can't be judged until the whole table is read. The entry starts with the defaults of
// LayoutEntry, so a key left out keeps its default.
LayoutEntry readObject(const Value& table, const std::string& art) {
    if (!table.is_table()) fail(lineOf(table), "each object must be an [[object]] table");
    LayoutEntry entry;
    entry.line = lineOf(table);
    // The line of the value is used for an unknown key, so the message points at the key itself
    // rather than at the object's header.
    for (const auto& [key, value] : inFileOrder(table)) {
        auto field = objectFields().find(key);
        if (field == objectFields().end())
            fail(lineOf(*value), "unknown key " + inQuotes(key) +
                                     " in an object (known: " + namesOf(objectFields()) + ")");
        field->second(entry, *value);
    }
    if (entry.name.empty()) fail(entry.line, "an object needs a name");
    if (entry.drawing.empty()) {
        // Without a drawing an object may still be an area: a plain colour (a veil, a strip, a
        // bar's track), an unseen one that takes touches (the drags between a row's items), or one
        // whose size the builder reads (where items may rest).
        const bool area = entry.color || entry.touch;
        // Looks for the key rather than the value: in entry, an alpha of 1 that was written can't
        // be told from the default. The same goes for pivot below.
        if (table.contains("alpha") && !entry.color)
            fail(lineOf(table.at("alpha")),
                 "'alpha' needs a drawing or a colour (object '" + entry.name + "' has none)");
        // There is no drawing to take a native size from. An object with a size but neither colour
        // nor touch passes all three checks.
        if (area && !entry.size)
            fail(entry.line,
                 "an area without a drawing needs a size (object '" + entry.name + "')");
        if (table.contains("pivot") && !area)
            fail(lineOf(table.at("pivot")),
                 "'pivot' needs a drawing or an area (object '" + entry.name + "')");
    } else if (!fileExists(Sprite::assetRoot() + "/" + art + entry.drawing)) {
        // An entry has a drawing only if the key was in the table, so at("drawing") finds it.
        fail(lineOf(table.at("drawing")), "drawing '" + art + entry.drawing + "' does not exist");
    }
    return entry;
}

// Returns the objects in file order with each parent ahead of its children, so a single pass over
// the list can build them. The map of lines does two jobs: it finds a repeated name, with the line
// of the first, and it tells which names may already be used as a parent.
std::vector<LayoutEntry> readObjects(const Value& list, const std::string& art) {
    if (!list.is_array()) fail(lineOf(list), "objects must be written as [[object]] tables");
    std::vector<LayoutEntry> entries;
    std::map<std::string, int, std::less<>> lines;
    for (const Value& table : list.as_array()) {
        LayoutEntry entry = readObject(table, art);
        if (auto it = lines.find(entry.name); it != lines.end())
            fail(lineOf(table.at("name")), "a second object named '" + entry.name +
                                               "' (the first is on line " +
                                               std::to_string(it->second) + ")");
        // Runs before the object's own name is recorded, so an object can't be its own parent.
        // Since a parent must stand above, the parents can't form a loop either.
        if (!entry.parent.empty() && !lines.count(entry.parent))
            fail(lineOf(table.at("parent")),
                 "parent '" + entry.parent + "' is not an object named above");
        lines[entry.name] = entry.line;
        // Moved last, because the lines above still read the entry's name and line.
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Turns one value into a cell whose kind tells which member holds it; the other members keep their
// defaults. A table, a date, or a list that isn't two or three numbers is a fault.
LayoutValue readCell(const Value& v, std::string_view key) {
    LayoutValue cell;
    cell.line = lineOf(v);
    if (v.is_integer()) {
        cell.kind = LayoutValue::Kind::Integer;
        cell.integer = v.as_integer();
    } else if (v.is_floating()) {
        cell.kind = LayoutValue::Kind::Number;
        cell.number = v.as_floating();
    } else if (v.is_string()) {
        cell.kind = LayoutValue::Kind::Text;
        cell.text = v.as_string().str;
        // Text that starts like a colour must be one, so a mistyped colour fails at load.
        Color c;
        if (cell.text.starts_with('#')) {
            if (!readColor(cell.text, c))
                fail(cell.line, inQuotes(key) + " must be a colour written \"#RRGGBB\"");
            // The kind stays Text, so a colour can be read through both text() and color() of
            // LayoutRow.
            cell.color = c;
        }
    } else if (v.is_boolean()) {
        cell.kind = LayoutValue::Kind::Flag;
        cell.flag = v.as_boolean();
    } else if (isPoint(v, 3)) {
        cell.kind = LayoutValue::Kind::Point;
        cell.point = toPoint(v);
    } else {
        fail(cell.line, inQuotes(key) +
                            " must be an integer, a number, text, a flag or [x, y], not " +
                            kindOf(v));
    }
    return cell;
}

// The caller must have checked that table is a table. The path goes into the row, so that a lookup
// that fails long after loading can still name the file and line.
LayoutRow readRow(const Value& table, const std::string& path) {
    LayoutRow::Cells cells;
    for (const auto& [key, value] : inFileOrder(table)) cells[key] = readCell(*value, key);
    return LayoutRow(path, lineOf(table), std::move(cells));
}

// Every row of a table has the keys of its first row, so a mistyped key fails at load.
void checkSameKeys(const LayoutTable& table) {
    // Needs at least one row, which readKinds makes sure of. Both directions are checked: an extra
    // key is reported at its own line, a missing one at the header of the row that lacks it. Just
    // the keys are compared, so the same key may hold an integer in one row and text in another.
    const LayoutRow& first = table.rows.front();
    for (const LayoutRow& row : table.rows) {
        for (const auto& [key, cell] : row.cells())
            if (!first.has(key))
                fail(cell.line, inQuotes(key) + " is not in the first row of kinds." + table.name +
                                    " (line " + std::to_string(first.line()) + ")");
        for (const auto& [key, cell] : first.cells())
            if (!row.has(key))
                fail(row.line(), "this row of kinds." + table.name + " has no " + inQuotes(key));
    }
}

std::map<std::string, LayoutTable, std::less<>> readKinds(const Value& kinds,
                                                          const std::string& path) {
    if (!kinds.is_table()) fail(lineOf(kinds), "kinds must be written as [[kinds.NAME]] rows");
    std::map<std::string, LayoutTable, std::less<>> tables;
    for (const auto& [name, rows] : inFileOrder(kinds)) {
        // The list must not be empty, because checkSameKeys reads the first row. Something like
        // soap = 3 or soap = [] under kinds is refused here.
        const bool ofTables = rows->is_array() && !rows->as_array().empty() &&
                              std::all_of(rows->as_array().begin(), rows->as_array().end(),
                                          [](const Value& r) { return r.is_table(); });
        if (!ofTables)
            fail(lineOf(*rows), "kinds." + name + " must be rows written [[kinds." + name + "]]");
        LayoutTable& table = tables[name];
        table.name = name;
        for (const Value& row : rows->as_array()) table.rows.push_back(readRow(row, path));
        // Done once all the rows are in, so a fault inside any row's values is reported ahead of a
        // mismatch of keys.
        checkSameKeys(table);
    }
    return tables;
}

std::map<std::string, std::vector<Vec3>, std::less<>> readPoints(const Value& points) {
    if (!points.is_table()) fail(lineOf(points), "points must be a [points] table");
    std::map<std::string, std::vector<Vec3>, std::less<>> lists;
    for (const auto& [name, list] : inFileOrder(points)) {
        if (!list->is_array()) fail(lineOf(*list), "points." + name + " must be a list of [x, y]");
        // Creates the name before reading any point, so an empty list is kept as a name with no
        // points.
        std::vector<Vec3>& out = lists[name];
        for (const Value& p : list->as_array()) {
            if (!isPoint(p, 3))
                fail(lineOf(p), "each of points." + name + " must be [x, y] or [x, y, z]");
            out.push_back(toPoint(p));
        }
    }
    return lists;
}

// The folder of the layout file, ending in '/': where its drawings are unless it says otherwise.
std::string folderOf(const std::string& path) {
    // "rooms/bath.toml" gives "rooms/", and a bare "bath.toml" gives empty text, which leaves the
    // drawings directly under the asset root.
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Needs data.path to be set already, since folderOf and the rows use it. Only frame is required; a
// section that is absent leaves its member empty.
void readTop(const Value& root, LayoutData& data) {
    if (!root.contains("frame"))
        fail(1, "no frame = \"...\" at the top: say which coordinate frame the file uses");
    data.frame = text(root.at("frame"), "frame");
    if (data.frame.empty()) fail(lineOf(root.at("frame")), "'frame' must not be empty");
    // Must be final before the loop below, because readObjects checks that each drawing exists
    // under this folder.
    data.art = root.contains("art") ? text(root.at("art"), "art") : folderOf(data.path);
    // art = "pics" becomes "pics/", so a drawing's name can simply be appended. Empty text stays
    // empty: a lone '/' would put a stray slash in front of the name.
    if (!data.art.empty() && !data.art.ends_with('/')) data.art += '/';
    for (const auto& [key, value] : inFileOrder(root)) {
        if (key == "object") {
            data.entries = readObjects(*value, data.art);
        } else if (key == "kinds") {
            data.kinds = readKinds(*value, data.path);
        } else if (key == "points") {
            data.points = readPoints(*value);
        } else if (key == "values") {
            if (!value->is_table()) fail(lineOf(*value), "values must be a [values] table");
            data.values = readRow(*value, data.path);
        } else if (key != "frame" && key != "art") {
            fail(lineOf(*value), "unknown key " + inQuotes(key) +
                                     " at the top (known: frame, art, object, kinds, points, "
                                     "values)");
        }
    }
}

// The reader's message without its own prefixes: "[error] toml::parse_array: missing ...".
std::string reasonOf(const toml::exception& e) {
    // Keeps the first line of the message and drops a leading "[error] toml::NAME: ". The search
    // is for a colon followed by a space, so the "::" inside the prefix doesn't match.
    std::string first = e.what();
    first = first.substr(0, first.find('\n'));
    size_t colon = first.find(": ");
    if (first.starts_with("[error] toml::") && colon != std::string::npos)
        first = first.substr(colon + 2);
    return first;
}

}  // namespace

// Faults and exceptions from the parsing come back as a LayoutData with error set, so a caller
// tests error instead of catching.
LayoutData readLayout(const std::string& text, const std::string& path) {
    LayoutData data;
    data.path = path;
    // Starts from an empty LayoutData, so sections read before the fault are dropped and nobody
    // sees a half-filled layout.
    auto fault = [&](int line, const std::string& reason) {
        LayoutData failed;
        failed.path = path;
        failed.error = path + ":" + std::to_string(line) + ": " + reason;
        return failed;
    };
    const LineIndex lines(text);
    currentLines = &lines;
    // Clears the pointer on every way out, including the returns in the catch blocks; otherwise it
    // would be left pointing at the local lines. Being declared after lines, done is destroyed
    // first.
    struct Done {
        ~Done() { currentLines = nullptr; }
    } done;
    try {
        std::istringstream in(text);
        // The parsed root is a temporary that lives until readTop returns, which covers the
        // pointers inFileOrder hands out.
        readTop(toml::parse(in, path), data);
    } catch (const Fault& f) {
        return fault(f.line, f.reason);
    } catch (const toml::exception& e) {
        // This handler must stand before the one for std::exception, the base class of
        // toml::exception, or the parser's line number would be lost.
        return fault(static_cast<int>(e.location().line()), reasonOf(e));
    } catch (const std::exception& e) {
        return fault(1, e.what());
    }
    return data;
}

}  // namespace eng
