/*
 * Builds small tables of texts, skills and items in memory, writes each to bytes and loads those
 * into the managers, so the tests read them by the same way as packed data. The tables refer to
 * one another by id: an item names its fixed skills, a skill its text, a reward its message. A
 * changed id or order in one therefore has to be followed through the others.
 */
#include "support/item_tables.h"

#include "ui/messages/message_data.h"

namespace brisel::test {
namespace {

using Tables = ItemTables;

t_MessageData tableTexts() {
    const std::map<std::string, std::map<uint32_t, std::string>> texts = {
        {"ITEM",
         {{Tables::RELIC, "Relic"},
          {Tables::SWORD, "Sword"},
          {Tables::HEIRLOOM, "Heirloom"},
          {Tables::GREEDY, "Greedy"},
          {Tables::SHIELD, "Shield"},
          {Tables::MAIL, "Mail"},
          {MulId(5, 0, 18), "Candle"},
          {MulId(105, 0, 18), "It burns."},
          {MulId(105, 1, 18), "It burns brighter."}}},
        {"MGEF",
         {{Tables::FIERY, "Fiery"},
          {Tables::WET, "Wet"},
          {Tables::LUCK, "Luck"},
          {Tables::OILED, "Oiled"},
          {Tables::KEEN, "Keen"},
          {1, "HP"},
          {3, "Fire"},
          {MulId(200, 3, 10010), "{1} {0}"},
          {MulId(200, 3, 10020), "{1}{0} of {2}"},
          {MulId(200, 3, 10030), "{1} {0} of {2}"}}},
        {"REWRD", {{30, "Got {0}"}, {31, "Thanks!{0}"}}},
        {"QUEST", {{MulId(4, 0, 7), "Title"}, {MulId(4, 1, 7), "Description"}}}};
    t_MessageData file;
    // Every bound sheet gets an entry, in the order of the bindings; one without texts here stays
    // in the file with its type and no contents.
    for (const CMessage::Binding& binding : CMessage::sheets()) {
        t_MessageDataSheet& sheet = file.m_aSheet.emplace_back();
        sheet.m_type = binding.type;
        const auto found = texts.find(binding.type.ToString());
        if (found == texts.end()) continue;
        // The inner map is sorted by id, so the contents are in ascending order however the list
        // above is written.
        for (const auto& [id, text] : found->second) sheet.m_aContents.push_back({{}, id, text});
    }
    return file;
}

t_MagicEffectHeader tableSkills() {
    using enum e_MagicEffect;
    using enum e_MagicEffectTerm;
    // A skill's mask has one bit for each item category, at the position of the category's enum
    // value; LUCK below adds the suffix flag to the same number.
    constexpr uint32_t ON_SWORDS = 1u << static_cast<int>(e_ItemCategory::Sword);
    t_MagicEffectHeader file;
    file.m_aMES = {{{}, Tables::FIERY, Tables::FIERY, 0, ON_SWORDS, {{{}, AtkFire, K0, 0.2f, 0.4f}}},
                   {{}, Tables::WET, Tables::WET, 0, ON_SWORDS, {{{}, AtkWater, K0, 0.2f, 0.4f}}},
                   {{}, Tables::LUCK, Tables::LUCK, 0, ON_SWORDS | t_MagicEffectSrc::Suffix, {{{}, MaxHP, F0, 10, 30}}},
                   {{}, Tables::OILED, Tables::OILED, 0, ON_SWORDS, {{{}, DefWater, K0, 0.5f, 0.5f}}},
                   {{}, Tables::KEEN, Tables::KEEN, 1, ON_SWORDS, {{{}, AtkNone, K0, 0.1f, 0.1f}}}};
    // Twelve skills of rarity 2, with ids from (2, 2, 0) to (2, 2, 11). They share KEEN's text and
    // have no effects, so they differ by id alone.
    for (uint32_t i = 0; i < 12; ++i) file.m_aMES.push_back({{}, MulId(2, 2, i), Tables::KEEN, 2, ON_SWORDS, {}});
    file.m_aMEM = {{{}, MaxHP, 1}, {{}, AtkFire, 3}};
    return file;
}

t_ItemSrcData tableItem(MulId id, e_ItemCategory category, float defence) {
    t_ItemSrcData item;
    item.m_mId = id;
    item.m_category = category;
    item.m_sellBase = 100;
    // The same number at both ends leaves the defence no spread, while a sword's attack below runs
    // from 10 to 30.
    item.m_defence = {{}, defence, defence};
    item.m_criticalRate = 0.2f;
    item.m_model = {{}, MulId(1, 4, 100), FiveCC("mesh"), 0xFF111111, 0xFF222222};
    if (category == e_ItemCategory::Sword) {
        item.m_attack = {{}, 10, 30};
        item.m_attackRange = 0.8f;
        item.m_critical = {{}, 0, 1};
    }
    return item;
}

t_ItemSrcDataHeader tableItems() {
    using enum e_ItemCategory;
    t_ItemSrcDataHeader file;
    file.m_aISD = {tableItem(Tables::SWORD, Sword, 4),      tableItem(Tables::HEIRLOOM, Sword, 0),
                   tableItem(Tables::GREEDY, Sword, 0),     tableItem(Tables::SHIELD, Shield, 30),
                   tableItem(Tables::MAIL, HeavyArmor, 20), tableItem(Tables::RELIC, Sword, 0)};
    // The indices follow the list above: 0 is SWORD, 1 HEIRLOOM and 2 GREEDY, so a new item
    // belongs at its end. Both swords have two skills, but only HEIRLOOM says which.
    file.m_aISD[0].m_nPassiveSkill = file.m_aISD[1].m_nPassiveSkill = 2;
    file.m_aISD[1].m_aPassiveSkill = {Tables::FIERY, Tables::LUCK};
    // As many tries as there are skills of rarity 2 in tableSkills(); change the two numbers
    // together.
    file.m_aISD[2].m_nPassiveSkill = 12;
    file.m_aISD[2].m_rarityPassiveSkill = 2;
    file.m_aRates = {{{}, {0.5f, 0, 0, 0, 0}}, {{}, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f}}};
    file.m_aDrops = {{{}, Tables::DROP, 100, 20, 0.5f, 3, 0.5f, 0.5f, 0.5f, {}}};
    // The third value of WORDED_REWARD, 31, is the id of "Thanks!{0}" among the REWRD texts; the
    // other two rewards have 0 there.
    file.m_aRewards = {{{}, Tables::REWARD, 0, 25, {{}, {Tables::SHIELD}, 0}},
                       {{}, Tables::EMPTY_REWARD, 0, 0, {}},
                       {{}, Tables::WORDED_REWARD, 31, 0, {}}};
    return file;
}

}  // namespace

std::vector<uint8_t> hexBytes(std::string_view text) {
    std::string digits(text);
    std::erase(digits, ' ');
    std::vector<uint8_t> bytes;
    // Blanks are gone by now, so "0A ff" is read as 0A and ff and gives 10 and 255. A lone last
    // digit makes a byte of its own, and a pair that does not begin with a hexadecimal digit makes
    // std::stoi throw.
    for (size_t i = 0; i < digits.size(); i += 2) bytes.push_back(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

ItemTables::ItemTables() {
    messages.load(encoded(tableTexts()));
    messages.initialize();
    magic.load(encoded(tableSkills()));
    items.load(encoded(tableItems()));
}

}  // namespace brisel::test
