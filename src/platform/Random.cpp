/*
 * Hands out uniform numbers from one 64-bit Mersenne Twister, built at first call from eight
 * 32-bit words of std::random_device mixed through a seed_seq.
 */
#include "platform/Random.h"

#include <array>
#include <random>

namespace platform {
namespace {

std::mt19937_64& Generator()
{
    static std::mt19937_64 generator = [] {
        std::random_device entropy;
        std::array<std::uint32_t, 8> seed;
        for (auto& s : seed)
            s = entropy();
        std::seed_seq seq(seed.begin(), seed.end());
        return std::mt19937_64(seq);
    }();
    return generator;
}

} // namespace

int Random(int range)
{
    return std::uniform_int_distribution<int>(0, range - 1)(Generator());
}

} // namespace platform
