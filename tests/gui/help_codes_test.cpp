// Every help-page code that a sum generator can write opens a teaching page,
// and every page is reached by some sum.
#include <gtest/gtest.h>

#include <set>

#include "generators/random.h"
#include "practice/engine/run_control.h"
#include "teaching/help_page.h"

using namespace drillwick;

TEST(HelpCodes, EveryCodeAGeneratorWritesHasItsPage)
{
    // A fixed seed makes the sums, and so the set of codes gathered, the same on every run.
    Random::SeedAll(2024);
    std::set<int> codes;
    for (int level = 0; level < LevelCount; ++level) {
        for (int type = 1; type <= 3; ++type) {
            const DispatchRule* rule = FindDispatch(static_cast<LevelRow>(level), type);
            // ASSERT stops the test on a missing rule, because the loop below reads rule->bands.
            ASSERT_NE(rule, nullptr) << level << ' ' << type;
            for (const DispatchBand& band : rule->bands) {
                for (int i = 0; i < 3000; ++i) {
                    Random rng;
                    // N cycles through 1 to 200: i = 199 gives N = 200, and i = 200 gives N = 1
                    // again.
                    const Sum sum = band.generator.make(rng, SumContext{.N = 1 + i % 200, .DecPt = u'.'});
                    codes.insert(sum.w);
                }
            }
        }
    }
    std::set<int> expected;
    for (int w = 1; w <= 47; ++w)
        expected.insert(w);
    for (int w = 101; w <= 105; ++w)
        expected.insert(w);
    // Equality checks both ways: no code outside 1–47 and 101–105 is written, and each of those 52
    // codes is reached.
    EXPECT_EQ(codes, expected);
    for (int w : codes) {
        SCOPED_TRACE(w);
        EXPECT_NE(FindPage(w), nullptr);
        HelpPage* page = HelpWindow(w);
        ASSERT_NE(page, nullptr);
        page->close();
    }
}
