/*
 * Times the writing and encrypting of a save record that holds 100 items.
 */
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
    const auto save = [&] {
        // A new writer for each call, so that the output does not grow from one call to the next.
        CWriteVariable writer(2048);
        record.write(writer);
        benchmark::DoNotOptimize(writer.encrypt());
    };
    setTarget(state, save, 1.45);
}
BENCHMARK(saveWith100Items)->Iterations(1);

}  // namespace
}  // namespace brisel::test
