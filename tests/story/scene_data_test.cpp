/*
 * Feeds hand-written bytes to the scene reader and checks what it keeps, skips and refuses. Each
 * test builds its own manager and looks scenes up by id after loading. The last test needs no
 * file: it creates each kind of command payload and measures its encoding, which fixes the sizes
 * the reader depends on.
 */
#include <gmock/gmock.h>

#include "story/scene/event_scene_data_mgr.h"
#include "support/item_tables.h"
#include "support/log_capture.h"

namespace brisel::test {
namespace {

// One scene without the count that precedes the scenes in a file, so a test can put its own in
// front. Numbers are little-endian: `14000001` is 1.0.20. A command is an id, a float time, a
// two-byte payload length and the payload; the length lets the reader step over what it does not
// know or need.
const std::string ONE_SCENE =
    "14000001  000000FA 030005FA  0300"              // scene 1.0.20, its floor and map, three map commands
    "01000001 00000000 0900  0100000A 0300 FEFF 05"  // Create
    "12000001 0000803F 0000"                         // no such kind
    "10000001 00000040 0700  0410 00000000 EE"       // End, with a byte to spare
    "0100C8FF 00000000 00000041 00000000  FFFF00FF 00000000 0000803F 00000000  00004842  0000"  // the camera
    "01  02000001 0100000A 01"                                                                  // an avatar
    "FFFF00FF 00000040 0000803F 00000000  FFFF00FF 00000000 00000000 00000000  0100"
    "13000003 0000003F 0900  00000040 07000000 02";  // Words, cut short before its offset

TEST(SceneData, ReadsAFileWrittenByHand) {
    LogCapture log;
    CEventSceneDataMgr scenes;
    ASSERT_TRUE(scenes.load(hexBytes("0100" + ONE_SCENE)));
    // 16777234 is 0x01000012, the id 1.0.18 of the second command.
    EXPECT_EQ(log.take("can't find chunk kind:16777234"), 1u);
    const CEventSceneData* scene = scenes.find(MulId(1, 0, 20));
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->floorId(), MulId::Id(250, 0, 0));
    EXPECT_FALSE(scene->isSeamless());
    EXPECT_EQ(std::tuple(scene->position().m_mId, scene->position().m_offset, scene->look().m_mId, scene->fov()),
              std::tuple(MulId(255, 200, 1), Vec3(0, 8, 0), t_ScenePosition::PLAYER, 50.0f));

    const t_ChunkMapCreate& room = scene->mapcreatechunks().at(0);
    EXPECT_EQ(std::tuple(room.m_mMapId, room.m_x, room.m_y, room.m_flgDoor), std::tuple(MulId(10, 0, 1), 3, -2, 5));
    // Create has a list of its own and the unknown command is dropped, so End alone is left here.
    // Reading it correctly also shows that the unknown one was stepped over by its length.
    ASSERT_EQ(scene->mapchunks().size(), 1u);
    EXPECT_EQ(scene->mapchunks()[0]->time(), 2.0f);
    EXPECT_EQ(scene->mapchunks()[0]->data<t_ChunkMapEnd>().m_flag, 0x1004);

    const CEventSceneData::CAvatarChunk& avatar = scene->avatars().at(0);
    EXPECT_EQ(std::pair(avatar.id(), avatar.npcId()), std::pair(MulId::Id(1, 0, 2), MulId::Id(10, 0, 1)));
    EXPECT_TRUE(avatar.isActive() && avatar.isFly() && !avatar.isDive());
    const auto& words = avatar.chunks().at(0)->data<t_ChunkAvatarWords>();
    // The payload holds 9 of the 21 bytes: length, words and kind. The offset that is cut off
    // keeps its default.
    EXPECT_EQ(std::tuple(words.m_length, words.m_mWords, words.m_eKind, words.m_offset),
              std::tuple(2.0f, MulId(7), 2, Vec3()));
}

TEST(SceneData, KeepsTheWholeScenesOfACutFileAndTheLastOfDuplicates) {
    LogCapture log;
    CEventSceneDataMgr scenes;
    // What follows a scene's id when there are no commands and no avatars: floor, map, a count of
    // 0, 38 bytes of camera data at two digits each, and a count of 0.
    const std::string bare = "00000000 00000000 0000" + std::string(2 * 38, '0') + "00";
    // Three scenes are announced: 1.0.20 twice, then 1.0.21, which breaks off inside its floor id.
    // `load` reports failure but the whole scenes stay.
    EXPECT_FALSE(scenes.load(hexBytes("0300" + ONE_SCENE + "14000001" + bare + "15000001 0000")));
    EXPECT_EQ(log.take("already exist item id:001_000_00020"), 1u);
    // The first 1.0.20 is not seamless, as the test above shows, so this answer comes from the
    // second.
    EXPECT_TRUE(scenes.find(MulId(1, 0, 20))->isSeamless());
    EXPECT_EQ(scenes.find(MulId(1, 0, 21)), nullptr);
}

TEST(SceneData, EveryKindHasAPayloadOfItsSize) {
    const std::map<uint32_t, std::vector<std::pair<uint32_t, size_t>>> SIZES = {
        {1, {{1, 9}, {2, 26}, {3, 25}, {4, 5}, {5, 4}, {6, 8}, {7, 1}, {8, 2}, {9, 8}, {0x10, 6}, {0x11, 4}}},
        {2, {{1, 40}, {2, 20}, {4, 20}, {5, 8}, {6, 16}}},
        {3, {{1, 40}, {2, 24}, {3, 16}, {4, 1}, {5, 8}, {6, 1}, {0x10, 8}, {0x11, 20}, {0x12, 12}, {0x13, 21}}}};
    for (const auto& [group, kinds] : SIZES) {
        for (const auto& [number, size] : kinds) {
            // `value()` throws for a kind that cannot be created, which ends the test at the first
            // one missing.
            const ChunkPayload payload = createChunkPayload(MulId(group, 0, number)).value();
            EXPECT_EQ(std::visit([](const auto& record) { return encoded(record).size(); }, payload), size)
                << group << " " << number;
        }
    }
    EXPECT_FALSE(createChunkPayload(MulId(2, 0, 3)));
}

}  // namespace
}  // namespace brisel::test
