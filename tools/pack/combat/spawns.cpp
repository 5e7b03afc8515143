/*
 * Turns the entries of the spawns content into a vector of t_PopData for the caller. Each entry is
 * declared, given defaults, filled from its source and then passed to checkGroups, which asks
 * parametersNeeded what the condition of each group requires. A set joins the result only after
 * these checks.
 */
#include "pack/combat/spawns.h"

#include "pack/frame/packer.h"

namespace pack {
namespace {

size_t parametersNeeded(brisel::e_PopCondition condition) {
    using enum brisel::e_PopCondition;
    return condition == Damaged ? 2 : condition == Time || condition == Killed ? 1 : 0;
}

void checkGroups(const brisel::t_PopData& set, const Source& source) {
    if (!set.m_aPops.empty() && set.m_aPops.front().condition() == brisel::e_PopCondition::WipeOut) {
        source.fail("the first group has none before it that could be wiped out");
    }
    for (const brisel::t_NpcPops& group : set.m_aPops) {
        const size_t needed = parametersNeeded(group.condition());
        // Only too few parameters are refused: Damaged fails with one, but passes with two or
        // three.
        if (group.m_params.size() < needed) source.fail("{} needs {} params", nameOf(group.condition()), needed);
    }
}

}  // namespace

std::vector<brisel::t_PopData> importSpawns(Packer& packer) {
    std::vector<brisel::t_PopData> sets;
    for (const Source::Entry& entry : packer.loadEntries("spawns", "")) {
        packer.attempt([&] {
            brisel::t_PopData set;
            set.m_mId = packer.declare("spawn", entry.key);
            // No level lies between these, so a set is only drawn at random when it says so.
            set.m_minLevel = 1;
            // Must precede importInto, so that levels given by the entry replace this empty range.
            set.m_maxLevel = 0;
            packer.importInto(set, entry.value,
                              {{"mId", "monster"}, {"mDrop", "drop"}, {"mLinkData", "spawn"}, {"mBGM", "music"}});
            checkGroups(set, entry.key);
            sets.push_back(std::move(set));
        });
    }
    return sets;
}

}  // namespace pack
