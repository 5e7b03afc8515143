/*
 * Keeps flags 32 to a word and quest states 16 to a word, in vectors that grow only when written;
 * whatever lies past the end reads as zero. A flag identifier carries its kind, its number and a
 * negation bit. `flagStore` finds the vector for the kind, and the static `checkFlag` and
 * `setFlag` work on the number within it. "Quest cleared" has no vector and is answered from the
 * quest states.
 */
#include <algorithm>

#include "core/save/own_data.h"
#include "map/map.h"

namespace brisel {
namespace {

constexpr int FLAGS_PER_WORD = 32;
constexpr int QUESTS_PER_WORD = 16;
constexpr uint32_t QUEST_STATE_MASK = 3;
constexpr uint32_t QUEST_NUM = 4095;

/// The bits of a word of a store that grows on demand.
uint32_t wordAt(const std::vector<int32_t>& words, size_t index) {
    return index < words.size() ? static_cast<uint32_t>(words[index]) : 0;
}

// `bits` must already be shifted into place; whatever lies outside `mask` is dropped. New words
// start at zero.
void replaceBits(std::vector<int32_t>& words, size_t index, uint32_t mask, uint32_t bits) {
    if (index >= words.size()) words.resize(index + 1);
    words[index] = static_cast<int32_t>((wordAt(words, index) & ~mask) | (bits & mask));
}

// Quest 17 lies in word 1 at shift 2.
int questStateShift(int quest) {
    return 2 * (quest % QUESTS_PER_WORD);
}

/// Each world block and each area of a dungeon floor has a bit of its own.
uint16_t visitBit(MulId map) {
    // Block 3, 5 gives bit 3 * 16 + 5 = 53; below, floor 2, 3, 4 gives 1024 + 96 + 4 = 1124.
    if (CMap::isWorldBlock(map)) return static_cast<uint16_t>(map.Middle() * 16 + map.Lower());
    return static_cast<uint16_t>(map.Upper() * 512 + map.Middle() * 32 + map.Lower());
}

}  // namespace

// Null for kinds without a vector, which the callers then handle themselves.
const std::vector<int32_t>* COwnData::flagStore(int kind) const {
    switch (kind) {
    case t_Flag::Kind_Normal: return &m_tSaveData.m_flags;
    case t_Flag::Kind_Story: return &m_tSaveData.m_sflags;
    case t_Flag::Kind_Gimmick: return &m_tSaveData.m_gflags;
    case t_Flag::Kind_Local: return &m_aLocalFlags;
    case t_Flag::Kind_Quest: return &m_tSaveData.m_qflags;
    default: return nullptr;
    }
}

void COwnData::setFlag(int index) {
    if (index < 0 || index == t_Flag::None) return;
    const bool value = (index & t_Flag::Not) == 0;
    const int kind = index & t_Flag::KindMask;
    const int number = index & t_Flag::IndexMask;
    if (const std::vector<int32_t>* store = flagStore(kind)) {
        // The cast is legal because the vectors are members of this object, which is not const
        // here.
        setFlag(const_cast<std::vector<int32_t>&>(*store), number, value);
    } else if (kind == t_Flag::Kind_QuestCleared && !value) {
        log::error("can't set false:quest cleared flag!!");
    } else if (kind == t_Flag::Kind_QuestCleared) {
        setQuestState(number, e_QuestState::Cleared);
        // A cleared quest also loses its own `Kind_Quest` flag of the same number.
        setFlag(m_tSaveData.m_qflags, number, false);
    }
}

bool COwnData::checkFlag(int index) const {
    if (index < 0) return true;
    const bool isNegated = (index & t_Flag::Not) != 0;
    const int kind = index & t_Flag::KindMask;
    const int number = index & t_Flag::IndexMask;
    if (const std::vector<int32_t>* store = flagStore(kind)) return checkFlag(*store, number) != isNegated;
    if (kind == t_Flag::Kind_QuestCleared) return (getQuestState(number) == e_QuestState::Cleared) != isNegated;
    // An unknown kind fails even when negated.
    log::error("flag type is illegal:{}", index);
    return false;
}

bool COwnData::checkFlags(std::span<const uint16_t> param, int idxBegin) const {
    // A start beyond the end leaves nothing to test, and the result is then true.
    const auto tested = param.subspan(std::min<size_t>(idxBegin, param.size()));
    return std::ranges::all_of(tested, [this](uint16_t flag) { return checkFlag(flag); });
}

int COwnData::countFlagRange(int eBeginId, int eEndId) const {
    int count = 0;
    // Both ends are included. The counter is an int, so a range ending at 0xFFFF still terminates.
    for (int flag = static_cast<uint16_t>(eBeginId); flag <= static_cast<uint16_t>(eEndId); ++flag) {
        if (checkFlag(flag)) ++count;
    }
    return count;
}

bool COwnData::checkFlag(const std::vector<int32_t>& flags, int index) {
    // Flag 70 is bit 6 of word 2.
    return index >= 0 && (wordAt(flags, index / FLAGS_PER_WORD) >> index % FLAGS_PER_WORD & 1) != 0;
}

void COwnData::setFlag(std::vector<int32_t>& flags, int index, bool val) {
    if (index >= 0) replaceBits(flags, index / FLAGS_PER_WORD, 1u << index % FLAGS_PER_WORD, val ? ~0u : 0u);
}

e_QuestState COwnData::getQuestState(int index) const {
    if (index < 0) return e_QuestState::None;
    const uint32_t word = wordAt(m_tSaveData.m_queststateflags, index / QUESTS_PER_WORD);
    return static_cast<e_QuestState>(word >> questStateShift(index) & QUEST_STATE_MASK);
}

void COwnData::setQuestState(int index, e_QuestState eState) {
    // The cast turns negative numbers into huge ones, so one comparison rejects both ends; 4094 is
    // the last quest accepted.
    if (static_cast<uint32_t>(index) >= QUEST_NUM) {
        log::error("index error!!{}", index);
        return;
    }
    const int shift = questStateShift(index);
    replaceBits(m_tSaveData.m_queststateflags, index / QUESTS_PER_WORD, QUEST_STATE_MASK << shift,
                static_cast<uint32_t>(eState) << shift);
}

bool COwnData::checkMapFlag(uint32_t mapId) const {
    return MulId(mapId).Upper() == CMap::ONE_ROOM || checkFlag(m_tSaveData.m_mflags, visitBit(mapId));
}

void COwnData::setMapFlag(uint32_t mapId, bool value) {
    if (MulId(mapId).Upper() != CMap::ONE_ROOM) setFlag(m_tSaveData.m_mflags, visitBit(mapId), value);
}

}  // namespace brisel
