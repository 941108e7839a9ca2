#pragma once
#include <cstdint>
#include <random>

namespace drillwick {

// A generator's source of uniform draws. Every sum generator makes a new one per
// call; tests hand a scripted subclass to a generator to replay a worked example.
class Random {
public:
    Random();
    virtual ~Random() = default;
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;

    // A uniform integer from lo to hi, both included. An empty range (lo > hi)
    // gives lo: some draws of the generators can be empty and expect that.
    virtual int InRange(int lo, int hi);
    // A uniform fraction in [0, 1).
    virtual double Number();

    // Reseeds the one process-wide source that every new Random takes its seed
    // from (the sampler and tests use it to make runs repeatable).
    static void SeedAll(std::uint64_t seed);

private:
    std::mt19937_64 engine_;
};

} // namespace drillwick
