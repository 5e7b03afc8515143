/*
 * Loads the magic-effect table and answers lookups by id, by rarity and item category, and by
 * modifier kind. load() reads a file into a header and passes its three lists on to addNames(),
 * addSources() and addStates(). The map of sources owns the records, while the rarity lists and
 * the rolled effects only point into it.
 */
#include "combat/magic/magic_effect_src_mgr.h"

#include "resources/packages/asset_bundle.h"
#include "ui/messages/message.h"

namespace brisel {
namespace {

bool acceptKind(e_MagicEffect kind) {
    // None passes here, since it has a slot of its own in the name array.
    if (kind < e_MagicEffect::Num) return true;
    log::error("e_MagicEffect is illegal:{}", static_cast<int>(kind));
    return false;
}

}  // namespace

CMagicEffectSrcMgr::CMagicEffectSrcMgr() {
    if (m_instance) log::error("already exist instance");
    // The newest manager takes over even when another one is registered.
    m_instance = this;
}

CMagicEffectSrcMgr::~CMagicEffectSrcMgr() {
    CMagicEffectSrcMgr::release();
}

void CMagicEffectSrcMgr::release() {
    // Only the registered manager clears the pointer, so destroying an older one leaves its
    // successor in place. The records stay until destruction.
    if (m_instance == this) m_instance = nullptr;
}

bool CMagicEffectSrcMgr::initialize(const std::vector<CAssetBundle*>& aAB) {
    // Reads the first bundle only, so the list must not be empty; getAssetBundleIds() asks for
    // just one.
    for (const CSerializableScript& file : aAB.front()->scripts("this object is not CSrializableScript."))
        load(file.m_buffer);
    return true;
}

bool CMagicEffectSrcMgr::load(std::span<const uint8_t> buffer) {
    t_MagicEffectHeader header;
    const bool isWhole = header.read(buffer);
    addNames(header.m_aMEM);
    addSources(std::move(header.m_aMES));
    // Has to follow addSources(): each state looks up its magic effect through Instance() while it
    // is constructed, and would stay without one if the sources were not stored yet.
    addStates(header.m_aAS);
    return isWhole;
}

void CMagicEffectSrcMgr::addNames(const std::vector<t_MagicEffectMessage>& names) {
    for (const t_MagicEffectMessage& name : names) {
        if (!acceptKind(name.m_kind)) continue;
        // The text is fetched once, so the messages have to be available before the table is
        // loaded.
        m_aMagicEffectName[static_cast<size_t>(name.m_kind)] = CMessage::magiceffect->text(name.m_mMessage);
    }
}

void CMagicEffectSrcMgr::addSources(std::vector<t_MagicEffectSrc> sources) {
    m_aRarityMES = {};
    for (t_MagicEffectSrc& source : sources) {
        const MulId id = source.m_mId;
        // The first record of an id wins; replacing it would change a record that others may
        // already point to.
        if (m_dicMES.contains(id)) {
            log::error("already exist magic effect id:{}", id);
            continue;
        }
        std::erase_if(source.m_aValue, [](const t_MagicEffectValue& value) { return !acceptKind(value.m_kind); });
        // An unordered_map keeps its elements in place when it grows, so the address of the stored
        // record can be handed out.
        const t_MagicEffectSrc& stored = m_dicMES[id] = std::move(source);
        // Rarities from 6 upwards, UNLISTED among them, can be found by id but are not offered by
        // get().
        if (stored.m_rarity < RARITY_NUM) m_aRarityMES[stored.m_rarity].push_back(&stored);
    }
}

void CMagicEffectSrcMgr::addStates(const std::vector<t_AbnormalState>& states) {
    for (const t_AbnormalState& state : states) {
        // try_emplace keeps the first state of an id and leaves it untouched by a duplicate.
        const bool isNew = m_dicASSO.try_emplace(state.m_mId, state).second;
        if (!isNew) log::error("already exist abnormal statet id:{}", state.m_mId);
    }
}

const t_MagicEffectSrc* CMagicEffectSrcMgr::find(uint32_t mId) const {
    if (const auto found = m_dicMES.find(mId); found != m_dicMES.end()) return &found->second;
    log::error("can't find magic effect src:{}", MulId(mId));
    return nullptr;
}

const CAbnormalStateSrcOne* CMagicEffectSrcMgr::findAbnormalState(uint32_t mId) const {
    if (const auto found = m_dicASSO.find(mId); found != m_dicASSO.end()) return &found->second;
    log::error("can't find abnormalstate src one:{}", MulId(mId));
    return nullptr;
}

std::vector<const t_MagicEffectSrc*> CMagicEffectSrcMgr::get(int rarity, e_ItemCategory eCategory) const {
    std::vector<const t_MagicEffectSrc*> candidates;
    if (rarity < 0 || rarity >= RARITY_NUM) return candidates;
    // Category 3 tests bit 3, the value 8. The remainder keeps the shift below the width of the
    // type.
    const uint32_t categoryBit = 1u << (static_cast<uint32_t>(eCategory) % 32);
    for (const t_MagicEffectSrc* source : m_aRarityMES[rarity]) {
        if (source->m_flag & categoryBit) candidates.push_back(source);
    }
    return candidates;
}

std::string CMagicEffectSrcMgr::getMagicEffectName(e_MagicEffect eKind) const {
    // Empty as well for a valid kind that no loaded file has named.
    return acceptKind(eKind) ? m_aMagicEffectName[static_cast<size_t>(eKind)] : "";
}

}  // namespace brisel
