#pragma once
// The unicorns' colours: one line per character in art/unicorn/palettes.txt,
//   8 coat=#FFF7FB coatShade=#FFD6E8 mane=#FF8FB8 ...
// giving the colour tokens that turn the shared drawings into that character.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace game {

class PaletteTable {
  public:
    /// Reads a palette file under the asset root; a missing file logs and gives no palettes.
    static PaletteTable load(const std::string& path = "art/unicorn/palettes.txt");
    /// Reads palette text; source names it in messages. A line that cannot be read is logged
    /// with its line number and skipped.
    static PaletteTable parse(std::string_view text, const std::string& source);

    /// Character numbers from 0 up to the highest one read.
    int size() const { return static_cast<int>(palettes_.size()); }
    /// The tokens of a character. A number the file skipped, or one outside the table, logs and
    /// gives the first palette read (empty tokens without any).
    const eng::ColorTokens& tokens(int characterNumber) const;

  private:
    std::vector<eng::ColorTokens> palettes_;
    std::vector<bool> read_;
};

}  // namespace game
