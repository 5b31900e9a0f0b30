#pragma once
// One seeded generator for the whole game, so a seed replays a session.
#include <cstdint>
#include <random>

namespace eng {

class Random {
  public:
    explicit Random(uint64_t seed = 1) : gen_(seed) {}
    void seed(uint64_t s) { gen_.seed(s); }
    /// Integer from min (inclusive) to max (exclusive); min when the range is empty.
    int range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(gen_);
    }
    /// Float from min to max, both inclusive.
    float range(float min, float max) {
        if (max <= min) return min;
        return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.0f))(gen_);
    }
    /// Float from 0 to 1.
    float value() { return range(0.0f, 1.0f); }

  private:
    std::mt19937_64 gen_;
};

}  // namespace eng
