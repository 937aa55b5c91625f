#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace fendrake::bench {

// splitmix64: the same stream on every platform and standard library, unlike the
// distributions of <random>. Every draw moves the stream, so a file stays the same for a
// seed only while the draws keep their order.
class TRandom {
  public:
    explicit TRandom(uint64_t seed) : state_(seed) {}

    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Percent(int percent) { return Below(100) < percent; }
    template <class T, size_t N>
    const T& Pick(const std::array<T, N>& items) {
        return items[static_cast<size_t>(Below(static_cast<int>(N)))];
    }
    // One draw per hundred: the position of the share it falls in; the last share takes
    // whatever the others leave.
    template <size_t N>
    size_t Share(const std::array<int, N>& sharesPerHundred) {
        int pick = Below(100);
        for (size_t i = 0; i < N; ++i) {
            if (pick < sharesPerHundred[i]) return i;
            pick -= sharesPerHundred[i];
        }
        return N - 1;
    }

  private:
    uint64_t state_;
};

}  // namespace fendrake::bench
