/*
 * Boots a core session, then times the lookup of a single text and totals the allocations over all
 * iterations.
 */
#include "Figure.h"
#include "client/ui/foundation/text/Format.h"
#include "support/CoreSession.h"

FIGURE_ONCE(TextLookup, "text.lookup_ns", 5'000'000) {
    constexpr TextId kLongText{210000002};
    CoreSession session;
    session.Boot();
    if (Format::GetTextData(kLongText).empty()) state.SkipWithError("The text table is not loaded");
    const size_t before = AllocationCount();
    // DoNotOptimize keeps the compiler from dropping the unused result.
    for (auto _ : state) benchmark::DoNotOptimize(Format::GetTextData(kLongText));
    state.counters["text.lookup_allocations"] = static_cast<double>(AllocationCount() - before);
}
