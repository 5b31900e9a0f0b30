/*
 * Gives each object a numbered slot while it lives and turns handles back into pointers. Freed
 * slots are reused, last freed first, and the generation raised on destruction is what tells an
 * old handle from the slot's new occupant.
 */
#include "engine/core/Object.h"

namespace eng {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays unused
    std::vector<uint32_t> free;
    size_t live = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

Object::Object() {
    Registry& r = registry();
    uint32_t index;
    if (!r.free.empty()) {
        index = r.free.back();
        r.free.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    r.slots[index].object = this;
    id_ = {index, r.slots[index].generation};
    ++r.live;
}

Object::~Object() {
    Registry& r = registry();
    Slot& s = r.slots[id_.index];
    s.object = nullptr;
    // Wrapping past the largest value skips 0, since a handle with generation 0 reads as empty.
    if (++s.generation == 0) s.generation = 1;
    r.free.push_back(id_.index);
    --r.live;
}

Object* Object::find(ObjectId id) {
    if (!id) return nullptr;
    Registry& r = registry();
    if (id.index >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

size_t Object::liveCount() {
    return registry().live;
}

}  // namespace eng
