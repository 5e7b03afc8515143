/*
 * Turns an item's saved rolls into what the game shows and computes with. `set` joins the record
 * with its catalogue entry and derives skills, name, values and look, each step building on
 * earlier ones. The record itself stays as it was saved, so the derived fields can be worked out
 * again from it. The remaining functions answer questions about price, lock and equipment sets,
 * and compare items for sorting.
 */
#include "items/inventory/item_data_one.h"

#include <algorithm>

#include "combat/magic/magic_effect_buffer.h"
#include "combat/magic/magic_effect_src_mgr.h"
#include "core/maths/saturate.h"
#include "core/save/own_data.h"
#include "items/catalogue/item_src_mgr.h"
#include "items/inventory/equip_item_box.h"
#include "ui/messages/message.h"

namespace brisel {
namespace {

/// Takes the place of an item that the catalogue no longer has.
constexpr MulId STAND_BY_ITEM{0, 1, 1};
constexpr MulId NAME_WITH_PREFIX{200, 3, 10010};
constexpr MulId NAME_WITH_SUFFIX{200, 3, 10020};
constexpr MulId NAME_WITH_BOTH{200, 3, 10030};
constexpr float PRICE_PER_RANK = 0.2f;
constexpr float PRICE_PER_SKILL = 0.3f;

// Indexed by `e_AttributeKind`, so the order has to follow that enumeration.
constexpr std::array<uint32_t, ATTRIBUTE_NUM> ATTRIBUTE_COLORS = {0xFF000000, 0xFFFF2D2D, 0xFF3237E6,
                                                                  0xFF50DC40, 0xFFDDCC00, 0xFF2B2B2B};

using ValuesAndTotal = std::array<float, ATTRIBUTE_NUM + 1>;

/// The plain value is the whole total, modified; an element gets only the share that a skill grants it.
ValuesAndTotal splitByAttribute(float total, const CMagicEffectBuffer& modifiers, e_MagicEffect plain) {
    ValuesAndTotal values{};
    values[0] = modifiers.calc(total, plain);
    for (int element = 1; element < ATTRIBUTE_NUM; ++element) {
        values[element] = modifiers.calc2(total, static_cast<e_MagicEffect>(static_cast<int>(plain) + element));
    }
    // The last place keeps the total as rolled, before any skill.
    values[ATTRIBUTE_NUM] = total;
    return values;
}

/// The strongest element above 0; the first wins a tie.
e_AttributeKind dominantAttribute(const ValuesAndTotal& values) {
    // Leaves out the plain value at 0 and the total at the end, which would usually win. For {40,
    // 5, 8, 8, 0, 0, 40} the answer is index 2.
    const auto strongest = std::max_element(values.begin() + 1, values.begin() + ATTRIBUTE_NUM);
    return *strongest > 0.0f ? static_cast<e_AttributeKind>(strongest - values.begin()) : e_AttributeKind::None;
}

template <class Value>
int threeWay(Value a, Value b) {
    // Comparing instead of subtracting keeps unsigned 64-bit identifiers from wrapping around. For
    // 3 and 7 this is 0 - 1 = -1.
    return (a > b) - (a < b);
}

}  // namespace

CItemDataOne::CItemDataOne(const CItemSrcDataOne& cISDO) : m_cISDO(&cISDO) {
    m_tData.m_hp = cISDO.hp().m_min;
}

void CItemDataOne::set(const t_ItemData& tData) {
    m_tData = tData;
    const CItemSrcMgr* catalogue = CItemSrcMgr::Instance();
    m_cISDO = catalogue ? catalogue->find(tData.m_srcId) : nullptr;
    // The record keeps its original source identifier, so only the catalogue entry is substituted.
    if (catalogue && !m_cISDO) m_cISDO = catalogue->find(STAND_BY_ITEM);
    if (!m_cISDO) return;
    if (!CMagicEffectSrcMgr::Instance()) {
        log::error("CMagicEffectSrcMgr == null");
        return;
    }
    // The order matters: name and values read the sorted skills, and the look reads the values.
    deriveSkills();
    deriveName();
    deriveValues();
    deriveLook();
}

void CItemDataOne::deriveSkills() {
    m_aMES.clear();
    for (const t_PassiveSkill& record : m_tData.m_aPassiveSkill) {
        // A skill that the table no longer has does nothing, but stays in the record.
        if (CMagicEffectSrc skill(record); skill.hasSource()) m_aMES.push_back(std::move(skill));
    }
    // The rarest skill comes first, and equally rare ones keep the order of the record.
    // `deriveName` relies on this.
    std::ranges::stable_sort(m_aMES, std::greater(), &CMagicEffectSrc::rarity);
}

void CItemDataOne::deriveName() {
    // The first match is the rarest of its kind, so further prefixes or suffixes don't appear in
    // the name.
    const auto prefix = std::ranges::find(m_aMES, false, &CMagicEffectSrc::isSuffix);
    const auto suffix = std::ranges::find(m_aMES, true, &CMagicEffectSrc::isSuffix);
    const bool hasPrefix = prefix != m_aMES.end();
    const bool hasSuffix = suffix != m_aMES.end();
    const std::string& plain = m_cISDO->name();
    if (hasPrefix && hasSuffix) {
        m_name = CMessage::magiceffect->text(NAME_WITH_BOTH, plain, prefix->name(), suffix->name());
    } else if (hasPrefix) {
        m_name = CMessage::magiceffect->text(NAME_WITH_PREFIX, plain, prefix->name());
    } else if (hasSuffix) {
        // The suffix stays the third text argument, as it is in NAME_WITH_BOTH.
        m_name = CMessage::magiceffect->text(NAME_WITH_SUFFIX, plain, "", suffix->name());
    } else {
        m_name = plain;
    }
}

void CItemDataOne::deriveValues() {
    CMagicEffectBuffer modifiers;
    // All skills are gathered before the split, because each may change any of the values.
    for (const CMagicEffectSrc& skill : m_aMES) modifiers += skill;
    const float attackTotal = getRangeValue(m_cISDO->attackParam(), m_tData.m_attack);
    const float defenceTotal = getRangeValue(m_cISDO->defenceParam(), m_tData.m_defence);
    m_aAttack = splitByAttribute(attackTotal, modifiers, e_MagicEffect::AtkNone);
    m_aDefence = splitByAttribute(defenceTotal, modifiers, e_MagicEffect::DefNone);
    // Comes from the roll alone; the item's skills aren't applied to it.
    m_critical = getRangeValue(m_cISDO->critical(), m_tData.m_critical);
}

void CItemDataOne::deriveLook() {
    m_modelId = m_cISDO->model();
    m_modelId.m_fcMesh = FiveCC();
    m_mIcon = m_modelId.m_mId;
    m_eAttributeKind = e_AttributeKind::None;
    // An item that can't be worn keeps the catalogue's colour and icon.
    if (equipPart() == e_EquipPart::Num) return;

    // An element on the other side (a weapon's defence, armour's attack) only colours the item.
    m_eAttributeKind = dominantAttribute(isWeapon() ? m_aAttack : m_aDefence);
    const e_AttributeKind shown = m_eAttributeKind != e_AttributeKind::None
                                      ? m_eAttributeKind
                                      : dominantAttribute(isWeapon() ? m_aDefence : m_aAttack);
    if (shown == e_AttributeKind::None) return;
    m_modelId.m_color0 = getAttributeColor(shown);
    MulId icon = m_mIcon;
    // The icons of the elements follow the plain one in number, so element 2 uses the plain icon's
    // lower part plus 2.
    icon.setLower(icon.Lower() + static_cast<uint32_t>(shown));
    m_mIcon = icon;
}

int CItemDataOne::rank() const {
    // The rank shares its byte with the lock: a flag of 131 is rank 3, locked. The upper limit
    // keeps a larger stored number within the known ranks.
    return std::min(m_tData.m_flag & t_ItemData::FLAG_RANK_MASK, ITEM_RANK_NUM - 1);
}

void CItemDataOne::setLock(bool lock) {
    // Clears the lock bit before setting it again, which leaves the rank bits alone: unlocking 131
    // gives 3.
    m_tData.m_flag = (m_tData.m_flag & ~t_ItemData::FLAG_LOCK) | (lock ? t_ItemData::FLAG_LOCK : 0);
}

int CItemDataOne::sell() const {
    const auto base = static_cast<float>(sellBase());
    // Both additions are taken from the base and don't compound. A base of 100 at rank 2 with one
    // skill gives 100 + 40 + 30 = 170.
    return saturate(base + base * static_cast<float>(rank()) * PRICE_PER_RANK +
                    base * static_cast<float>(passiveSkillNum()) * PRICE_PER_SKILL);
}

const CMagicEffectSrc* CItemDataOne::passiveSkill(int index) const {
    return index >= 0 && index < passiveSkillNum() ? &m_aMES[index] : nullptr;
}

std::string CItemDataOne::passiveSkillToString(int index) const {
    const CMagicEffectSrc* skill = passiveSkill(index);
    return skill ? skill->ToString() : "";
}

// An item may be in several sets; the lowest set number is returned, or -1 when there is none.
int CItemDataOne::equipIndex() const {
    COwnData* own = COwnData::Instance();
    if (!own) return -1;
    for (int set = 0; set < EQUIP_SET_NUM; ++set) {
        if (own->getEquipItemBox(set)->isContain(uid())) return set;
    }
    return -1;
}

// Reads the icon's four characters as a decimal number, the lowest byte being the leading digit:
// '1', '0', '2', '3' from the lowest byte up give 1023. At a character that isn't a digit it logs
// an error and uses the digits read so far.
uint32_t CItemDataOne::cardId() const {
    uint32_t number = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t character = iconId() >> shift & 0xFF;
        if (character < '0' || character > '9') {
            log::error("icon id is illegal:{}", FiveCC(iconId()));
            break;
        }
        number = number * 10 + (character - '0');
    }
    return MulId::Id(100, 200, number);
}

std::string CItemDataOne::ToString() const {
    return fmt::format("{}:{}", uid(), m_cISDO->ToString());
}

float CItemDataOne::getRangeValue(const t_Range& range, float fraction) {
    // A fraction of 0.25 in a range from 10 to 30 gives 15.
    return range.m_min + (range.m_max - range.m_min) * fraction;
}

uint32_t CItemDataOne::getAttributeColor(e_AttributeKind eAttribute) {
    // `at` throws for `Num` or anything beyond it, so callers pass a real attribute.
    return ATTRIBUTE_COLORS.at(static_cast<size_t>(eAttribute));
}

int CItemDataOne::compareAquisition(const CItemDataOne* a, const CItemDataOne* b) {
    // The larger identifier sorts first. The minus sign puts a missing item after one that exists.
    return a && b ? threeWay(b->uid(), a->uid()) : -compareLevel(a, b);
}

int CItemDataOne::compareLevel(const CItemDataOne* a, const CItemDataOne* b) {
    // Items have no levels, so only a missing one makes a difference.
    return threeWay(a != nullptr, b != nullptr);
}

int CItemDataOne::compareHP(const CItemDataOne* a, const CItemDataOne* b) {
    // The operands are swapped so that the item with more hit points sorts first.
    return a && b ? threeWay(b->hp(), a->hp()) : compareLevel(a, b);
}

int CItemDataOne::compareCategory(const CItemDataOne* a, const CItemDataOne* b) {
    // Ascending, unlike the comparison by hit points.
    return a && b ? threeWay(a->category(), b->category()) : compareLevel(a, b);
}

}  // namespace brisel
