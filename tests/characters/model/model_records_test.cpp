/*
 * Reads hand-written bytes into a shape record and a manager of motion lists, first sound and then
 * damaged or the other way round. What counts is the fields, the lists that can still be found and
 * the log lines left behind. The second test loads one manager twice, so its steps depend on their
 * order.
 */
#include <gmock/gmock.h>

#include "characters/model/char_anim_mgr.h"
#include "characters/model/char_shape_data.h"
#include "support/log_capture.h"

namespace brisel::test {
namespace {

TEST(CharShapeRecord, ReadsItsFieldsInOrder) {
    std::vector<uint8_t> bytes = {
        0, 0, 0, 1,                                                               // skeleton 1.0.0
        0, 0, 3, 0,                                                               // motion list 0.3.0
        1, 7, 0, 8, 1,    12, 0, 0, 0, 3, 2, 1, 255, 0, 0, 0, 0,                  // one part
        1, 0, 0, 4, 1,    0,  0, 0, 0, 0, 0, 0, 0,   0, 0, 0, 0, 1, 13, 0, 0, 0,  // one accessory, on one bone
        2, 0, 0, 0, 3,    0,  0, 0,                                               // colours 2 and 3
        4, 0, 0, 0, 0x40,                                                         // a sword, at twice the size
    };
    t_CharShape shape;
    ASSERT_TRUE(shape.read(bytes));
    EXPECT_EQ(shape.m_mMotionList, MulId(0, 3, 0));
    EXPECT_EQ(shape.m_aModel.at(0).m_fcMesh.ToString(), "a");
    EXPECT_EQ(shape.m_aModel.at(0).m_color0, 0xFF010203);
    EXPECT_THAT(shape.m_aAccesory.at(0).m_boneinfo, testing::ElementsAre(FiveCC::Id("b")));
    EXPECT_EQ(shape.m_weaponType, e_WeaponType::Sword);
    EXPECT_EQ(shape.m_heightScale, 2.0f);

    LogCapture log;
    // Byte 25 is the count of accessories: two ids of 4 bytes and a part list of 17 lie before it.
    // A count of 5 fails the read.
    bytes[25] = 5;
    EXPECT_FALSE(shape.read(bytes));
    EXPECT_EQ(log.take("array size error in m_aAccesory"), 1u);
}

/// A list whose `Idle` is the clip "a", with one hit effect.
void appendMotionList(std::vector<uint8_t>& bytes, uint8_t id) {
    bytes.insert(bytes.end(), {id, 0, 0, 0, /* Stand */ 0, 0, 0, 0, /* Idle */ 12, 0, 0, 0});
    // 116 zero bytes lie between `Idle` and the count of hit effects; any other number would shift
    // the effects.
    bytes.insert(bytes.end(), 29 * 4, 0);
    bytes.insert(bytes.end(), {1, 8, 0, 0, 0, /* critical */ 9, 0, 0, 0});
}

TEST(MotionLists, ADamagedFileGivesOnlyItsWholeLists) {
    std::vector<uint8_t> bytes = {2, 0};
    appendMotionList(bytes, 1);
    appendMotionList(bytes, 2);
    LogCapture log;
    CCharAnimMgr lists;

    // One byte short, the second list lacks part of its critical effect and is dropped, while the
    // first stays.
    EXPECT_FALSE(lists.load(std::span(bytes).first(bytes.size() - 1)));
    EXPECT_FALSE(lists.find(2));
    const t_MotionList* first = lists.find(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->m_aMotionId[static_cast<size_t>(e_Animation::Idle)].ToString(), "a");
    EXPECT_THAT(first->m_aHitEffect, testing::ElementsAre(8u));
    EXPECT_EQ(first->m_mCriticalEffect, 9u);

    // List 1 is still there from the cut load, hence one message; list 2 was not stored then and
    // comes in now.
    EXPECT_TRUE(lists.load(bytes));
    EXPECT_TRUE(lists.find(2));
    EXPECT_EQ(log.take("already exist motion id:000_000_00001"), 1u);
}

}  // namespace
}  // namespace brisel::test
