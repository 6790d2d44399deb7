/*
 * Measures taking an object from the pool and returning it, and loading JSON into the data tables.
 * Inputs are prepared before the timed loops: a pooled instance that has already been shown,
 * generated item rows, or the text table read from disk. Two of the figures also sum the change in
 * the allocation counter around the timed work and report the mean per iteration.
 */
#include "Figure.h"
#include "client/content/pooling/ObjectPoolManager.h"
#include "client/content/tables/DataTableManager.h"
#include "platform/base/Files.h"
#include "platform/base/RecordJson.h"
#include "platform/scene/World.h"

namespace {

FIGURE(PoolCycle, "pool.cycle_ns") {
    constexpr const char* kPath = "Prefabs/Home/BuildLabel";
    const Ref<ObjectPoolManager> pool = ObjectPoolManager::Instance();
    const Ref<Node> target = Node::Create("Target");
    const auto cycle = [&] {
        // The inner call runs first, so a cycle ends with the instance back in the pool for the
        // next one.
        pool->RecoveryObject(pool->GetSceneNodeFromPool(kPath, target, true, true), kPath, true);
    };
    // As in play, the instance has been shown for a frame before it is reused.
    const Ref<Node> instance = pool->GetSceneNodeFromPool(kPath, target, true, true);
    engine::World::Step();
    pool->RecoveryObject(instance, kPath, true);
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = AllocationCount();
        cycle();
        allocations += AllocationCount() - before;
    }
    state.counters["pool.cycle_allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

FIGURE(TableLoad, "tables.load_ms") {
    std::vector<Designer_ItemData> rows(10000);
    // The increment comes before the assignment, so the IDs run from 1000001 to 1010000 without
    // duplicates.
    for (int id = 1000000; Designer_ItemData & row : rows) row.ID = ++id;
    const std::string json = engine::WriteJson(engine::ToJson(rows));
    for (auto _ : state) DataTableManager::Instance().LoadIntoTable(EnumDataTables::ItemData, json);
    // The library multiplies this per-iteration size by the iterations and divides by the time: 2
    // MB loaded in 10 ms gives 200.
    state.counters["tables.mb_per_s"] = {static_cast<double>(json.size()) / 1e6,
                                         benchmark::Counter::kIsIterationInvariantRate};
}

// The built text table, every language's cells, read into its rows as a start reads it once.
FIGURE(TextTableLoad, "content.text_table_ms") {
    const std::string json = engine::ReadTextFile(engine::StreamingFolder() / "TestData/json/TextData.json");
    // After this call the loop below runs no iterations, so an empty text is never loaded.
    if (json.empty()) state.SkipWithError("The built text table is missing");
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = AllocationCount();
        DataTableManager::Instance().LoadIntoTable(EnumDataTables::TextData, json);
        allocations += AllocationCount() - before;
    }
    state.counters["content.text_table_allocs"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

}  // namespace
