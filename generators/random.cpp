#include "generators/random.h"

namespace drillwick {
namespace {
// Seeds come from one process-wide stream rather than the clock, so two
// generators made in the same tick never repeat each other's draws.
std::mt19937_64& seedSource()
{
    static std::mt19937_64 source{std::random_device{}()};
    return source;
}
} // namespace

Random::Random() : engine_(seedSource()()) {}

int Random::InRange(int lo, int hi)
{
    if (lo >= hi)
        return lo;
    return std::uniform_int_distribution<int>(lo, hi)(engine_);
}

double Random::Number()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

void Random::SeedAll(std::uint64_t seed)
{
    seedSource().seed(seed);
}

} // namespace drillwick
