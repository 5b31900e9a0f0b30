#pragma once
// Fixed-size slots in chunks that never move: a slot stays where it is while callbacks start
// more tweens, and reserving up front means play allocates nothing. Slots are recycled through
// a free list; T carries its own generation so stale handles can be told apart.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

enum class SlotState : uint8_t { Free, Live, Dead };

template <class T>
class SlotPool {
  public:
    static constexpr uint32_t kChunk = 1024;

    explicit SlotPool(const char* what) : what_(what) {}

    /// Makes room for at least count slots now.
    void reserve(size_t count) {
        reserved_ = std::max(reserved_, count);
        while (capacity() < count) grow();
    }
    /// A free slot's index; grows by a chunk (and says so) when the reserve is used up.
    uint32_t acquire() {
        if (free_.empty()) {
            if (capacity() >= reserved_)
                SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                            "more than %zu %s at once; reserve more at start to avoid growing",
                            capacity(), what_);
            grow();
        }
        uint32_t index = free_.back();
        free_.pop_back();
        return index;
    }
    void release(uint32_t index) { free_.push_back(index); }
    T& operator[](uint32_t index) { return chunks_[index / kChunk][index % kChunk]; }
    const T& operator[](uint32_t index) const { return chunks_[index / kChunk][index % kChunk]; }
    size_t capacity() const { return chunks_.size() * kChunk; }
    bool contains(uint32_t index) const { return index < capacity(); }

  private:
    void grow() {
        uint32_t base = static_cast<uint32_t>(capacity());
        chunks_.push_back(std::make_unique<T[]>(kChunk));
        free_.reserve(capacity());
        // Lowest indices come out first, so live slots stay close together.
        for (uint32_t i = kChunk; i-- > 0;) free_.push_back(base + i);
    }

    const char* what_;
    std::vector<std::unique_ptr<T[]>> chunks_;
    std::vector<uint32_t> free_;
    size_t reserved_ = 0;
};

}  // namespace eng
