/*
 * Checks the text forms and bit layouts of the record identifiers. Text that an Id function
 * refuses gives 0, so the tests compare the number and, where a message is expected, look it up in
 * a LogCapture. Packed values are compared with literal numbers, so a change of layout shows up
 * here.
 */
#include <gtest/gtest.h>

#include "core/records/byte_cc.h"
#include "core/records/five_cc.h"
#include "core/records/mul_id.h"
#include "core/records/uid.h"
#include "support/log_capture.h"

namespace brisel::test {
namespace {

TEST(MulId, ReadsAndWritesItsTextForm) {
    EXPECT_EQ(fmt::format("{}", MulId(250, 3, 7)), "250_003_00007");
    EXPECT_EQ(MulId("51_0_0"), 0x33000000u);
    EXPECT_EQ(MulId::Normalize("a/b\\012_003_00456.pak"), MulId(12, 3, 456));

    for (const auto& [text, message] : {std::pair{"1_2", "Multi id format error:1_2"},
                                        {"1_x_3", "multi id format error:x"},
                                        {"256_0_0", "Multi id format error:256_0_0"}}) {
        LogCapture log;
        EXPECT_EQ(MulId::Id(text), 0u);
        EXPECT_TRUE(log.contains(message)) << message;
    }
}

TEST(MulId, RecognisesBothSpellings) {
    LogCapture log;
    for (const char* text : {"12.3.456", "12_3_456"}) EXPECT_TRUE(MulId::isMulId(text)) << text;
    for (const char* text : {"12_3", "300_1_1", "1_300_x", "12_3_70000", "a_1_1"}) EXPECT_FALSE(MulId::isMulId(text)) << text;
    EXPECT_TRUE(log.problems().empty());
    // A letter in the middle part is logged with the whole text, while a letter in the first part
    // fails silently above.
    EXPECT_FALSE(MulId::isMulId("1_b_1"));
    EXPECT_EQ(log.take("multi id format error:1_b_1"), 1u);
}

TEST(MulId, PartsChangeAloneAndARefusedSetChangesNothing) {
    MulId id(1, 2, 3);
    // Only the low byte of 0x1FF is kept, so the middle becomes 0xFF. The 256 below is out of
    // range, and set must then leave all three parts alone.
    id.setMiddle(0x1FF);
    id.set(1, 256, 0);
    EXPECT_EQ(id, 0x01FF0003u);
}

TEST(FiveCC, PacksSixBitsACharacter) {
    // The first character sits in the lowest six bits: a is 12 and b is 13, so 12 + 13 * 64 = 844.
    static_assert(FiveCC("ab") == 844);
    EXPECT_EQ(FiveCC("09_zZ").ToString(), "09_zZ");
    EXPECT_EQ(FiveCC("a*?").ToString(), "a__");
    // The shift leaves 0 in the lowest slot, which ends the text before the letters are reached.
    EXPECT_EQ(FiveCC::ToString(844 << 6), "");

    FiveCC code("BTN0_");
    code.setAt(4, '1');
    code.setAt(0, '\xE3');
    EXPECT_EQ(code, FiveCC("BTN01"));
}

TEST(FiveCC, RefusesWhatItCannotHold) {
    LogCapture log;
    EXPECT_EQ(FiveCC::Id(std::string("sixsix")), 0u);
    EXPECT_TRUE(log.contains("can't convert FiveCC:sixsix"));
    EXPECT_FALSE(log.contains("can't use character code"));
    EXPECT_EQ(FiveCC::Id(std::string("a b")), 0u);
    EXPECT_TRUE(log.contains("can't use character code for  FiveCC: "));
}

TEST(ByteCC, PacksAByteACharacter) {
    EXPECT_EQ(FourCC::Id("abc"), 0x636261u);
    EXPECT_EQ(FourCC::Id("abcde"), 0u);
    EXPECT_EQ(EightCC(EightCC::Id("abcdefgh")).ToString(), "abcdefgh");
}

TEST(UID, CountsWithinASecond) {
    const UID first{UID::create()};
    const UID second{UID::create()};
    // The sum is an int, so the cast is needed to wrap 65535 + 1 to 0.
    EXPECT_EQ(static_cast<uint16_t>(first.counter() + 1), second.counter());
    EXPECT_EQ(first.m_value >> 48, 0xFFFFu);
}

}  // namespace
}  // namespace brisel::test
