/*
 * Packs scene and item YAML and checks the outcome from both ends: a valid script is loaded
 * through the game's own scene manager, and faulty input must bring one fitting complaint. Both
 * tests go through run(), which writes the file named after its kind and hands back the packer
 * with its errors and packages.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "pack/frame/packer.h"
#include "story/scene/event_scene_data_mgr.h"
#include "support/temp_folder.h"

namespace brisel::test {
namespace {

// Ends inside the entry 1.0.1, so text appended to it must be indented by two spaces.
const std::string STAGE = "1.0.1:\n  camera: {position: hero, look: hero}\n";

struct PackedStory : testing::Test {
    pack::Packer run(const std::string& kind, const std::string& yaml) const {
        std::ofstream(content / (kind + ".yaml")) << yaml;
        pack::Packer packer(content.path(), cache.path());
        packer.run({kind});
        return packer;
    }

    TempFolder content;
    TempFolder cache;
};

TEST_F(PackedStory, AScriptBecomesOneTimeLineForEachWhoActs) {
    pack::Packer packer = run("scenes", STAGE + R"(
  places: {well: [255.193.1, 1, 0, 2]}
  cast: {maud: {npc: 10.0.1, position: well, look: hero}}
  script:
    - wait: 2
    - maud.Move: {position: [well, 0, 0, 3], length: 1, motion: Walk}
    - maud.Words: 1.10.0
    - camera.Look: maud
    - map.End:
)");
    ASSERT_THAT(packer.errors(), testing::IsEmpty());
    CEventSceneDataMgr scenes;
    ASSERT_TRUE(scenes.load(packer.package(CEventSceneDataMgr::PACKAGE).assets().at(0).bytes));
    const CEventSceneData& scene = *scenes.find(MulId(1, 0, 1));

    const CEventSceneData::CAvatarChunk& maud = scene.avatars().at(0);
    const auto& move = maud.chunks().at(0)->data<t_ChunkAvatarMove>();
    // The offset of the step adds to that of the place: (1, 0, 2) + (0, 0, 3) = (1, 0, 5). The
    // move names no look, and the same point is expected there.
    EXPECT_EQ(std::tuple(move.m_position.m_mId, move.m_position.m_offset, move.m_look.m_offset, move.m_mMotion),
              std::tuple(MulId(255, 193, 1), Vec3(1, 0, 5), Vec3(1, 0, 5), 2u));
    // Still 2, the length of the wait: a move does not hold up the command after it.
    EXPECT_EQ(maud.chunks().at(1)->time(), 2.0f);
    EXPECT_GT(scene.camerachunks().at(0)->time(), 2.0f) << "what follows words waits for them";
    EXPECT_EQ(scene.camerachunks().at(0)->data<t_ChunkCameraLook>().m_look.m_mId, maud.id());
    EXPECT_EQ(scene.mapchunks().at(0)->data<t_ChunkMapEnd>().m_flag, 0xFFFF) << "0 would be a treasure";
}

TEST_F(PackedStory, RefusesWhatWouldHangOrCheatThePlayer) {
    // The first rates add up to 0.4, which leaves 0.6 for no find at all. The last case defines
    // table 0 but asks for 1.
    const std::tuple<std::string, std::string, std::string> CASES[] = {
        {"scenes", STAGE + "  script: [{wait: 1}]", "without a map.End"},
        {"scenes", STAGE + "  script: [{nobody.Motion: Idle}]", "is no command"},
        {"items", "{rates: {0: [0.4, 0, 0, 0, 0]}, shops: {1: {}}}", "may give nothing"},
        {"items", "{rates: {0: 1}, drops: {1: {item: {idxRate: 1}}}}", "there is no rate table 1"},
    };
    for (const auto& [kind, yaml, complaint] : CASES) {
        EXPECT_THAT(run(kind, yaml).errors(), testing::ElementsAre(testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace brisel::test
