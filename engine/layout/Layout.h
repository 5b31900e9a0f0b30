#pragma once
// A room's layout, read from a data file beside its art (art/rooms/tub/layout.toml): the placed
// objects (names, parents, drawings, places, pivots, sizes, layers), its tables of kinds and its
// scene-set values. Read once per run into plain values; the builder only wires components to
// what build() makes. engine/layout/README.md describes the file.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/layout/LayoutEntry.h"
#include "engine/layout/LayoutObjects.h"
#include "engine/layout/LayoutTable.h"

namespace eng {

class Transform;
struct LayoutData;

class Layout {
  public:
    /// An empty layout that is not ok and builds nothing.
    Layout();

    /// Reads a file under the asset root ("art/rooms/tub/layout.toml"), once per run. A fault
    /// logs one line "FILE:LINE: reason" and gives a layout whose ok() is false.
    static Layout load(const std::string& path);
    /// Reads text as if it were the file at path (not kept for later loads).
    static Layout parse(const std::string& text, const std::string& path);
    /// Lookups of any layout that found nothing (missing names, wrong types), since the start.
    static int missedLookups();

    /// Did the file load without a fault?
    bool ok() const;
    /// "FILE:LINE: reason", or empty when ok.
    const std::string& error() const;
    /// Under the asset root, as given to load.
    const std::string& path() const;
    /// The file's own description of its coordinate frame.
    const std::string& frame() const;
    /// The folder drawings are relative to, under the asset root, ending in '/'.
    const std::string& art() const;
    /// Every placed object in file order.
    const std::vector<LayoutEntry>& entries() const;

    /// The entry of a name, or null (no log: for builders that ask whether a place exists).
    const LayoutEntry* find(std::string_view name) const;

    /// Makes every object in file order, those without a parent under root.
    LayoutObjects build(Transform& root) const;
    /// Makes one entry under parent, and the entries below it, for templates copied at run time.
    LayoutObjects buildOne(std::string_view name, Transform& parent) const;

    /// The rows of [[kinds.NAME]]; an unknown name logs, counts a miss and gives no rows.
    const LayoutTable& kinds(std::string_view name) const;
    /// The list NAME = [[x, y], ...] of [points] (z is 0 unless given).
    const std::vector<Vec3>& points(std::string_view name) const;
    /// A number (or integer) of [values].
    float value(std::string_view name) const;
    /// A whole number of [values].
    int integerValue(std::string_view name) const;
    /// Text of [values] (empty when missing).
    const std::string& textValue(std::string_view name) const;
    /// [x, y] (z is 0) or [x, y, z] of [values].
    Vec3 pointValue(std::string_view name) const;
    /// A [w, h] of [values] (canvas units): a touch box, a text box.
    Vec2 sizeValue(std::string_view name) const { return pointValue(name).xy(); }

  private:
    explicit Layout(std::shared_ptr<const LayoutData> data);
    /// Logs the data's error, if any, as it is handed out.
    static Layout reported(std::shared_ptr<const LayoutData> data);
    /// Builds entry under parent and records it in objects.
    void place(const LayoutEntry& entry, Transform& parent, LayoutObjects& objects) const;
    /// True when [values] has name; else logs "FILE: no value 'NAME'" and counts a miss.
    bool hasValue(std::string_view name) const;
    void miss(const std::string& what) const;

    std::shared_ptr<const LayoutData> data_;
};

}  // namespace eng
