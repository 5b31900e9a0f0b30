#pragma once
// Pixels kept squeezed (LZ4) while nothing reads them: a picture that is only shown through its
// texture, or a clean drawing waiting for the child to come back to its page. Flat art packs to a
// few percent of its size and comes back in about a millisecond.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class PackedPixels {
  public:
    /// Packs pixels in and empties the vector, its memory handed back.
    void pack(std::vector<std::uint32_t>& pixels);
    /// Puts the pixels packed last back into pixels and forgets the packed copy; false (pixels
    /// untouched) when nothing is packed.
    bool unpack(std::vector<std::uint32_t>& pixels);
    /// Whether pixels wait packed.
    bool holds() const { return count_ > 0; }
    /// Bytes the packed copy takes.
    size_t bytes() const { return bytes_.size(); }

  private:
    std::vector<char> bytes_;
    size_t count_ = 0;
};

}  // namespace eng
