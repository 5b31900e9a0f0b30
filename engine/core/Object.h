#pragma once
// Engine objects (game objects and components) are reached through handles: an index and a
// generation. A handle reads as empty once its object is destroyed, so nothing dangles.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
    bool operator==(const ObjectId&) const = default;
    explicit operator bool() const { return generation != 0; }
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    /// The live object of a handle, or null when it was destroyed (or never existed).
    static Object* find(ObjectId id);
    /// Number of live engine objects (for leak checks in tests).
    static size_t liveCount();

  private:
    ObjectId id_;
};

/// Safe reference to an engine object of type T.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? object->id() : ObjectId{}) {}
    T* get() const { return static_cast<T*>(Object::find(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectId id() const { return id_; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    void reset() { id_ = {}; }

  private:
    ObjectId id_;
};

}  // namespace eng
