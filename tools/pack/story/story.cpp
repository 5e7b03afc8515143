/*
 * Turns the story and quest tables into one record each, in the packages of their managers. Quests
 * are imported as a plain table, while story entries first pass through a step that works out what
 * they start.
 */
#include "core/save/flag.h"
#include "pack/frame/packer.h"
#include "story/quest_mgr.h"
#include "story/story_mgr.h"

namespace pack {
namespace {

// An entry starts a scene, a tutorial or neither; if both are given, the scene counts. The two
// keys stand for a pair of fields, callback and event, so they are removed before the remaining
// keys are imported by name.
brisel::t_Story importStoryEntry(Packer& packer, const Source& source) {
    brisel::t_Story story;
    story.m_setflag = brisel::t_Flag::None;
    if (const Source scene = source["scene"]) {
        story.m_eCallback = brisel::e_StoryCallback::EventScene;
        story.m_mEvent = packer.refer("scene", scene);
    } else if (const Source tutorial = source["tutorial"]) {
        story.m_eCallback = brisel::e_StoryCallback::Tutorial;
        story.m_mEvent = tutorial.as<uint32_t>();
    }
    packer.importInto(story, source.without({"scene", "tutorial"}));
    return story;
}

const Kind STORY("story", [](Packer& packer) {
    brisel::t_Storys file;
    for (const Source::Entry& entry : packer.loadEntries("story", "story")) {
        packer.attempt([&] { file.m_aStory.push_back(importStoryEntry(packer, entry.value)); });
    }
    packer.package(brisel::CStoryMgr::PACKAGE).addRecord("story", file);
});

const Kind QUESTS("quests", [](Packer& packer) {
    brisel::t_Quests file;
    file.m_aQuest = packer.importTable("story", "quests", &brisel::t_Quest::m_id, "quest",
                                       {{"mReward", "reward"}, {"mTitle", "QUEST message"}});
    packer.package(brisel::CQuestMgr::PACKAGE).addRecord("quests", file);
});

}  // namespace
}  // namespace pack
