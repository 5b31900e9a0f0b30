#pragma once
// Textures kept by key; once their bytes pass a budget the least recently used go first.
// Value is a texture or a struct with a `texture` member and what else the owner needs.
// Key has a View (cheap to build from borrowed data, so a lookup allocates nothing) with hash()
// and ==, and view() to get one.
#include <SDL.h>

#include <cstddef>
#include <list>
#include <unordered_map>

namespace eng {

template <class Key, class Value = SDL_Texture*>
class TextureLru {
  public:
    using View = typename Key::View;
    /// An entry's place in the use order, to mark it used again without a lookup.
    using Use = typename std::list<const Key*>::iterator;

    explicit TextureLru(size_t budgetBytes) : budget_(budgetBytes) {}
    ~TextureLru() { clear(); }
    TextureLru(const TextureLru&) = delete;
    TextureLru& operator=(const TextureLru&) = delete;

    /// The value of a key, marked as just used, or null; use, when given, receives its place.
    const Value* find(const View& key, Use* use = nullptr) {
        auto it = map_.find(key);
        if (it == map_.end()) return nullptr;
        touch(it->second.use);
        if (use) *use = it->second.use;
        return &it->second.value;
    }
    /// Marks an entry found before as just used; its place stays valid while removals() is the
    /// same as when it was found.
    void touch(Use use) { order_.splice(order_.begin(), order_, use); }
    /// Entries removed or replaced so far: a texture found before is still alive while this is
    /// unchanged.
    size_t removals() const { return removals_; }
    /// Takes ownership of a value's texture of this many bytes, then drops the least recently
    /// used entries while over budget, never the one just added.
    void insert(Key key, Value value, size_t bytes) {
        auto [it, added] = map_.try_emplace(std::move(key), Entry{value, bytes, {}});
        if (!added) {
            ++removals_;
            release(it->second);
            bytes_ -= it->second.bytes;
            it->second.value = value;
            it->second.bytes = bytes;
            order_.erase(it->second.use);
        }
        order_.push_front(&it->first);
        it->second.use = order_.begin();
        bytes_ += bytes;
        trim();
    }
    /// Frees every entry whose key fails keep(key).
    template <class Keep>
    void retain(Keep keep) {
        for (auto it = map_.begin(); it != map_.end();) {
            if (keep(it->first)) {
                ++it;
                continue;
            }
            ++removals_;
            release(it->second);
            bytes_ -= it->second.bytes;
            order_.erase(it->second.use);
            it = map_.erase(it);
        }
    }
    void setBudget(size_t bytes) {
        budget_ = bytes;
        trim();
    }
    size_t budget() const { return budget_; }
    size_t bytes() const { return bytes_; }
    size_t size() const { return map_.size(); }
    void clear() {
        removals_ += map_.size();
        for (auto& [key, entry] : map_) release(entry);
        map_.clear();
        order_.clear();
        bytes_ = 0;
    }

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(const Key& k) const { return k.view().hash(); }
        size_t operator()(const View& v) const { return v.hash(); }
    };
    struct Equal {
        using is_transparent = void;
        static View asView(const Key& k) { return k.view(); }
        static const View& asView(const View& v) { return v; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return asView(a) == asView(b);
        }
    };
    struct Entry {
        Value value;
        size_t bytes;
        typename std::list<const Key*>::iterator use;
    };

    static SDL_Texture* textureOf(SDL_Texture* t) { return t; }
    template <class V>
    static SDL_Texture* textureOf(const V& v) {
        return v.texture;
    }
    static void release(Entry& e) {
        if (SDL_Texture* t = textureOf(e.value)) SDL_DestroyTexture(t);
    }

    void trim() {
        while (bytes_ > budget_ && order_.size() > 1) {
            auto it = map_.find(order_.back()->view());
            ++removals_;
            release(it->second);
            bytes_ -= it->second.bytes;
            order_.pop_back();
            map_.erase(it);
        }
    }

    std::unordered_map<Key, Entry, Hash, Equal> map_;
    std::list<const Key*> order_;  // most recently used first; points at the map's keys
    size_t bytes_ = 0;
    size_t removals_ = 0;
    size_t budget_;
};

/// Mixes a value into a running hash (for the keys' hash()).
inline size_t hashMix(size_t seed, size_t value) {
    return seed ^ (value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}

}  // namespace eng
