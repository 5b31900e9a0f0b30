#pragma once
// What Layout::build made, by name. A name that is not in the file logs "FILE: no object named
// 'X'", counts a missed lookup and gives null, so a builder and its layout cannot drift apart
// unnoticed.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace eng {

class Image;
class Layout;

class LayoutObjects {
  public:
    /// The object built for the named entry (null once it is destroyed).
    GameObject* object(std::string_view name) const;
    /// The named entry's image; an entry without a drawing logs and counts a miss.
    Image* image(std::string_view name) const;
    /// The named entry's transform, to hang what the builder makes under it.
    Transform* transform(std::string_view name) const;
    /// How many objects were built.
    int count() const { return static_cast<int>(objects_.size()); }

  private:
    friend class Layout;
    std::string path_;
    /// The file failed to load and said so once: lookups count misses without logging again.
    bool quiet_ = false;
    std::map<std::string, Ref<GameObject>, std::less<>> objects_;
};

}  // namespace eng
