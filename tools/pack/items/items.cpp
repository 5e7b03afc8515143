/*
 * Packs items, rank rate tables, rewards, drops and shops into one record. The rate tables are
 * stored by position, and rewards, shops and drops name theirs through `idxRate`, so those
 * references are checked once the tables are read. Rewards and shops promise an item and need a
 * table that cannot fail at rank 0, while drops may give nothing.
 */
#include "items/catalogue/item_src_mgr.h"
#include "pack/frame/packer.h"

namespace pack {
namespace {

/// Rewards and purchases double each chance, so from this one on rank 0 cannot fail.
constexpr float CERTAIN_RANK_CHANCE = 0.5f;

std::vector<brisel::t_RateTable> importRankRates(Packer& packer) {
    std::vector<brisel::t_RateTable> tables;
    for (const auto& [number, chances] : packer.loadEntries("items", "rates")) {
        // The position in `tables` is what `idxRate` refers to, so a gap or a repeat would shift
        // the meaning of later tables. After tables 0 and 1, a key of 3 is refused.
        if (number.as<size_t>() != tables.size())
            number.fail("rate tables are numbered in order: {} is next", tables.size());
        chances.reals(tables.emplace_back().m_values);
    }
    return tables;
}

/// Refuses a table that does not exist and, where an item is promised, one that may give none.
void checkRankRates(const brisel::t_ItemSrcDataHeader& file, const Source& owner, bool isPromised) {
    // Without an `idxRate` the owner uses table 0, which must therefore exist as soon as anything
    // is checked here.
    const size_t index = owner["item"].get<uint16_t>("idxRate", 0);
    if (index >= file.m_aRates.size()) owner.fail("there is no rate table {}", index);
    // A chance of 0.5 doubles to 1 and passes, whereas 0.4 reaches only 0.8 and is refused.
    if (isPromised && file.m_aRates[index].m_values[0] < CERTAIN_RANK_CHANCE) {
        owner.fail("rate table {} may give nothing: its chance of rank 0 is below {}", index, CERTAIN_RANK_CHANCE);
    }
}

void checkAllRankRates(Packer& packer, const brisel::t_ItemSrcDataHeader& file) {
    for (const char* section : {"rewards", "shops", "drops"}) {
        for (const Source::Entry& entry : packer.loadEntries("items", section)) {
            // The section is compared as a `string_view`, since two `const char*` would compare
            // addresses.
            packer.attempt([&] { checkRankRates(file, entry.value, section != std::string_view("drops")); });
        }
    }
}

const Kind ITEMS("items", [](Packer& packer) {
    using namespace brisel;
    t_ItemSrcDataHeader file;
    file.m_aISD =
        packer.importTable("items", "items", &t_ItemSrcData::m_mId, "item",
                           {{"mId", "package"}, {"mCommentId", "ITEM message"}, {"aPassiveSkill", "magic effect"}});
    for (const Source::Entry& item : packer.loadEntries("items", "items")) packer.refer("ITEM message", item.key);
    file.m_aRates = importRankRates(packer);
    file.m_aRewards = packer.importTable("items", "rewards", &t_Reward::m_mId, "reward",
                                         {{"aId", "item"}, {"mMessage", "REWRD message"}});
    file.m_aDrops = packer.importTable("items", "drops", &t_Drop::m_mId, "drop", {{"aId", "item"}});
    file.m_aShops =
        packer.importTable("items", "shops", &t_Shop::m_mId, "shop",
                           {{"aItems", "item"}, {"mMessage0", "NPC message"}, {"mMessage1", "NPC message"}});
    checkAllRankRates(packer, file);
    packer.package(CItemSrcMgr::PACKAGE).addRecord("items", file);
});

}  // namespace
}  // namespace pack
