/*
 * Turns layout text into shared read-only data, and that data into game objects and looked-up
 * values. load and parse run the text through readLayout and hand the result to reported, which
 * logs any fault; load also keeps good results by file name. build and buildOne share place, which
 * makes one object and records it by name so that later entries can find it as their parent.
 * Failed table, point and value lookups go through miss and return an empty fallback, while find
 * returns null without counting.
 */
#include "engine/layout/Layout.h"

#include <SDL.h>

#include <algorithm>
#include <map>

#include "engine/audio/FileBytes.h"
#include "engine/core/GameObject.h"
#include "engine/layout/LayoutData.h"
#include "engine/layout/LayoutMiss.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace eng {
namespace {

// The error must not be empty, because an empty error is exactly what ok() takes for success.
std::shared_ptr<const LayoutData> failed(const std::string& path, const std::string& error) {
    auto data = std::make_shared<LayoutData>();
    data->path = path;
    data->error = error;
    return data;
}

}  // namespace

Layout::Layout() : data_(failed("", "no layout")) {}

Layout::Layout(std::shared_ptr<const LayoutData> data) : data_(std::move(data)) {}

// data must not be null: its error is read before the pointer moves into the new Layout.
Layout Layout::reported(std::shared_ptr<const LayoutData> data) {
    if (!data->error.empty()) SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", data->error.c_str());
    return Layout(std::move(data));
}

Layout Layout::load(const std::string& path) {
    // Keyed on the whole file name, so tests that move the asset root read their own files.
    static std::map<std::string, std::shared_ptr<const LayoutData>> loaded;
    const std::string file = Sprite::assetRoot() + "/" + path;
    // Only data without an error is stored, so a hit has nothing to log and skips reported.
    if (auto it = loaded.find(file); it != loaded.end()) return Layout(it->second);
    std::string text;
    if (!readFileBytes(file, text))
        return reported(failed(path, path + ": the file is missing or cannot be read"));
    auto data = std::make_shared<const LayoutData>(readLayout(text, path));
    // Faulty data is not kept, so the next load of the same path reads the file again, logs again
    // if it still fails, and succeeds once it is mended.
    if (data->error.empty()) loaded[file] = data;
    return reported(data);
}

Layout Layout::parse(const std::string& text, const std::string& path) {
    return reported(std::make_shared<const LayoutData>(readLayout(text, path)));
}

int Layout::missedLookups() {
    return layoutMissCount();
}

bool Layout::ok() const {
    return data_->error.empty();
}
// This reference, like those from the accessors below, points into the shared data, so it must not
// outlive the last Layout or cache entry holding that data.
const std::string& Layout::error() const {
    return data_->error;
}
const std::string& Layout::path() const {
    return data_->path;
}
const std::string& Layout::frame() const {
    return data_->frame;
}
const std::string& Layout::art() const {
    return data_->art;
}
const std::vector<LayoutEntry>& Layout::entries() const {
    return data_->entries;
}

void Layout::miss(const std::string& what) const {
    noteLayoutMiss(data_->path + ": " + what, !ok());
}

void Layout::place(const LayoutEntry& entry, Transform& parent, LayoutObjects& objects) const {
    GameObject* o = GameObject::create(entry.name, &parent);
    if (entry.hidden) o->setActive(false);
    Transform& t = o->transform();
    t.setLocalPosition(entry.at);
    t.setLocalRotationZ(entry.rotation);
    t.setLocalScale({entry.scale.x, entry.scale.y, 1.0f});
    o->layer = entry.layer;
    if (!entry.drawing.empty()) {
        // The sprite is assigned before the size because setNativeSize takes the size from it.
        auto* image = o->addComponent<Image>();
        image->sprite = Sprite::load(data_->art + entry.drawing);
        if (entry.size)
            image->size = *entry.size;
        else
            image->setNativeSize();
        image->pivot = entry.pivot;
        if (entry.color) image->color = *entry.color;
        // Set after the colour, so that assigning the colour cannot undo the entry's alpha.
        image->setAlpha(entry.alpha);
        image->raycastTarget = entry.touch;
    } else if (entry.color || entry.touch) {
        auto* area = o->addComponent<Image>();  // a plain colour, or unseen if it only takes touches
        // The entry must carry a size here, as there is no drawing to take one from.
        area->size = *entry.size;
        area->pivot = entry.pivot;
        if (entry.color) area->color = *entry.color;
        // The entry's alpha counts only with a colour: a touch-only entry with alpha 1 still gets
        // 0.
        area->setAlpha(entry.color ? entry.alpha : 0.0f);
        area->raycastTarget = entry.touch;
    }
    // A second entry of the same name replaces the first in this table, so later children attach
    // to the newer object.
    objects.objects_[entry.name] = o;
}

const LayoutEntry* Layout::find(std::string_view name) const {
    for (const LayoutEntry& entry : entries())
        if (entry.name == name) return &entry;
    return nullptr;
}

LayoutObjects Layout::build(Transform& root) const {
    LayoutObjects objects;
    objects.path_ = data_->path;
    objects.quiet_ = !ok();
    // A parent is always named above its children, so it is built by the time they are.
    for (const LayoutEntry& entry : data_->entries) {
        Transform* parent = entry.parent.empty() ? &root : objects.transform(entry.parent);
        place(entry, *parent, objects);
    }
    return objects;
}

// One forward pass finds the whole subtree because each placed object joins the table at once: for
// a, then b under a, then c under b, building a lets b match, and b lets c match. Entries under
// other parents are skipped.
LayoutObjects Layout::buildOne(std::string_view name, Transform& parent) const {
    LayoutObjects objects;
    objects.path_ = data_->path;
    objects.quiet_ = !ok();
    const auto& entries = data_->entries;
    auto first = std::find_if(entries.begin(), entries.end(),
                              [&](const LayoutEntry& e) { return e.name == name; });
    if (first == entries.end()) {
        miss("no object named '" + std::string(name) + "'");
        return objects;
    }
    // The parent passed in replaces the one the entry names in the file.
    place(*first, parent, objects);
    // Its descendants follow it in the file: those whose parent is already built.
    for (auto it = first + 1; it != entries.end(); ++it)
        if (objects.objects_.count(it->parent)) place(*it, *objects.transform(it->parent), objects);
    return objects;
}

const LayoutTable& Layout::kinds(std::string_view name) const {
    // Static, so the reference returned after a miss stays valid; points and textValue do the
    // same.
    static const LayoutTable none;
    auto it = data_->kinds.find(name);
    if (it != data_->kinds.end()) return it->second;
    miss("no kinds '" + std::string(name) + "'");
    return none;
}

const std::vector<Vec3>& Layout::points(std::string_view name) const {
    static const std::vector<Vec3> none;
    auto it = data_->points.find(name);
    if (it != data_->points.end()) return it->second;
    miss("no points '" + std::string(name) + "'");
    return none;
}

bool Layout::hasValue(std::string_view name) const {
    if (data_->values.has(name)) return true;
    miss("no value '" + std::string(name) + "'");
    return false;
}

// Presence is checked first, so a missing name counts one miss and gives 0; the other value
// getters follow the same pattern.
float Layout::value(std::string_view name) const {
    return hasValue(name) ? data_->values.number(name) : 0.0f;
}
int Layout::integerValue(std::string_view name) const {
    return hasValue(name) ? data_->values.integer(name) : 0;
}
const std::string& Layout::textValue(std::string_view name) const {
    static const std::string none;
    return hasValue(name) ? data_->values.text(name) : none;
}
Vec3 Layout::pointValue(std::string_view name) const {
    return hasValue(name) ? data_->values.point(name) : Vec3{};
}

}  // namespace eng
