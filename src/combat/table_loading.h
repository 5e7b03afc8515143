#pragma once

#include <unordered_map>
#include <vector>

#include "resources/packages/asset_bundle.h"
#include "resources/packages/serializable_script.h"

namespace brisel {

/// Hands each data asset of the first package to the manager's `load`. A damaged one is logged, not fatal.
template <class Manager>
bool loadTables(Manager& manager, const std::vector<CAssetBundle*>& packages) {
    if (packages.empty() || !packages.front()) return true;
    for (const auto& script : packages.front()->scripts("this object is not CSrializableScript.")) {
        manager.load(script.m_buffer);
    }
    return true;
}

/// Files records under their identifiers; a later one replaces an earlier one.
template <class Row>
void storeRows(std::unordered_map<uint32_t, Row>& table, std::vector<Row>& rows, MulId Row::*key) {
    for (Row& row : rows) {
        const uint32_t id = row.*key;
        table.insert_or_assign(id, std::move(row));
    }
}

template <class Row>
const Row* findRow(const std::unordered_map<uint32_t, Row>& table, uint32_t id) {
    const auto found = table.find(id);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace brisel
