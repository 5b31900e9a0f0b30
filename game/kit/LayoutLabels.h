#pragma once
// The words of a scene, as data: each [[kinds.label]] row of its layout puts a label in the game's
// font on the placed object its `place` names (size, box, colour, outline width and colour,
// bold). A scene gives texts it knows only at build time (the game's name) through at().
#include <map>
#include <string>
#include <string_view>

#include "engine/layout/Layout.h"
#include "engine/render/Text.h"

namespace game {

class LayoutLabels {
  public:
    /// Makes the label of every [[kinds.label]] row of layout on the objects it built.
    static LayoutLabels build(const eng::Layout& layout, const eng::LayoutObjects& objects);
    /// The label on the named place, or null (logged) when no row puts one there.
    eng::Text* at(std::string_view place) const;

  private:
    std::string path_;
    std::map<std::string, eng::Text*, std::less<>> labels_;
};

}  // namespace game
