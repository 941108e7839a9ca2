// Opening and closing a teaching page: what the pupil waits for after "Help Me"
// and after "Close". Aim: well under 20 ms for a page of about 100 controls.

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "teaching/help_page.h"

using namespace drillwick;

namespace {

// The built page whose number of controls is nearest to 100.
const PageDef* PageOfAboutAHundredControls()
{
    const auto distance = [](const PageDef& p) { return std::abs(static_cast<int>(p.rows.size()) - 100); };
    const PageDef* best = nullptr;
    for (const PageDef& p : Pages())
        if (!best || distance(p) < distance(*best))
            best = &p;
    return best;
}

void BM_OpenAndClosePage(benchmark::State& state)
{
    const PageDef* def = PageOfAboutAHundredControls();
    if (!def) {
        state.SkipWithError("no teaching page is built");
        return;
    }
    for (auto _ : state) {
        HelpPage* page = HelpWindow(def->number);
        page->show();
        QCoreApplication::processEvents();
        page->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["page"] = def->number;
    state.counters["controls"] = static_cast<double>(def->rows.size());
}
BENCHMARK(BM_OpenAndClosePage)->Unit(benchmark::kMillisecond);

} // namespace
