#include "core/save/own_data.h"
#include "items/inventory/item_data_one.h"
#include "support/item_tables.h"
#include "target.h"

namespace brisel::test {
namespace {

void saveWith100Items(benchmark::State& state) {
    const ItemTables tables;
    COwnData own;
    t_SaveData record = own.savedata();
    while (record.m_aItemData.size() < 100)
        record.m_aItemData.push_back(*own.itembox().create(ItemTables::HEIRLOOM, 4));
    setTarget(state, 0.5);
    for (auto _ : state) {
        CWriteVariable writer(2048);
        record.write(writer);
        benchmark::DoNotOptimize(writer.encrypt());
    }
}
BENCHMARK(saveWith100Items)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brisel::test
