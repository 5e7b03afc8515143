// Which clip plays for each animation: docs/content/models.md.

#include "characters/model/char_anim_mgr.h"
#include "pack/frame/packer.h"

namespace pack::models {
namespace {

/// The list with everything that it takes from those it is `like`.
Source completeList(const std::vector<Source::Entry>& lists, Source list) {
    // Each round removes the list's own `like` and lays the list over the original, whose `like`,
    // if it has one, drives the next round. Entries nearer to the start win.
    for (size_t steps = 0; list["like"]; ++steps) {
        const Source like = list["like"];
        const auto original =
            std::ranges::find(lists, like.id(), [](const Source::Entry& other) { return other.key.id(); });
        if (original == lists.end()) like.fail("there is no such motion list");
        // A chain without a loop cannot take more steps than there are lists. With 3 lists, one
        // that is like itself fails at step 4.
        if (steps > lists.size()) like.fail("is like itself");
        list = list.without({"like"}).over(original->value);
    }
    return list;
}

void readMotionList(Packer& packer, const Source& source, brisel::t_MotionList& list) {
    for (const Source& effect : source["hit"].items()) list.m_aHitEffect.push_back(packer.refer("effect", effect));
    if (source["critical"]) list.m_mCriticalEffect = packer.refer("effect", source["critical"]);
    // With these two removed, the remaining keys are all read as animations.
    const Source clips = source.without({"hit", "critical"});
    for (const auto& [name, clip] : clips.entries()) {
        const auto index = static_cast<size_t>(name.as<brisel::e_Animation>());
        // The index is unsigned, so a negative value turns huge and fails this check too.
        if (index >= list.m_aMotionId.size()) name.fail("is no animation");
        list.m_aMotionId[index] = clip ? clip.fiveCC() : brisel::FiveCC();
    }
}

const Kind MOTION_LISTS("motions", [](Packer& packer) {
    const std::vector<Source::Entry> lists = packer.loadEntries("motions", "");
    brisel::t_AnimationTable table;
    for (const Source::Entry& entry : lists) {
        packer.attempt([&] {
            brisel::t_MotionList list;
            list.m_mId = packer.declare("motion list", entry.key);
            readMotionList(packer, completeList(lists, entry.value), list);
            // A list joins the table only once it has been read in full, so a mistake leaves no
            // half-filled list behind.
            table.m_aMotionList.push_back(std::move(list));
        });
    }
    packer.package(brisel::CCharAnimMgr::PACKAGE_ID).addRecord("motions", table);
});

}  // namespace
}  // namespace pack::models
