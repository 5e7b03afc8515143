/*
 * Checks the platform layer against known answers: ciphers and digests, text conversion, file
 * writing and listing, and touch input. The crypto and text tests are plain calls, the file tests
 * work in a temporary folder of their own, and the touch test feeds raw presses to an engine and
 * reads the reports after each step.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "engine/platform/text.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

Bytes textBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string hex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

TEST(Crypto, DesAndMd5MatchTheirPublishedVectors) {
    // FIPS 81, appendix C; a block of padding follows the three of the standard.
    const DesBlock key = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    const DesBlock iv = {0x12, 0x34, 0x56, 0x78, 0x90, 0xAB, 0xCD, 0xEF};
    const Bytes plain = textBytes("Now is the time for all ");
    const Bytes cipher = desEncrypt(plain, key, iv);
    // The 24 bytes of text fill three blocks exactly, so the padding takes a whole block more: 24
    // + 8 = 32. The 48 hex digits compared below cover the first three.
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_THAT(hex(cipher), testing::StartsWith("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"));
    EXPECT_EQ(desDecrypt(cipher, key, iv), plain);
    // Empty input, whole blocks without the padding at the end, and a length that is no multiple
    // of 8 are all refused.
    for (const size_t cut : {0, 24, 31}) EXPECT_FALSE(desDecrypt(std::span(cipher).first(cut), key, iv)) << cut;

    // RFC 1321, appendix A.5.
    EXPECT_EQ(hex(md5({})), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(hex(md5(textBytes("message digest"))), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(Text, MalformedSequencesAreReplaced) {
    // The characters take 1, 2, 3 and 4 bytes in UTF-8, and the last one is a surrogate pair in
    // UTF-16.
    EXPECT_EQ(toUtf8(toUtf16("aé風😀")), "aé風😀");
    // Two bytes of a three-byte sequence give one replacement character, not two.
    EXPECT_EQ(toUtf16("a\xE9\xA2"), u"a\uFFFD");
    EXPECT_EQ(toUtf8(std::u16string(1, char16_t{0xD83D})), "\uFFFD");
}

TEST(Files, AFailedWriteLeavesTheOldFile) {
    const brisel::test::TempFolder folder;
    EXPECT_FALSE(writeFile(folder / "save", textBytes("old")));
    // Writes to /dev/full fail for lack of space. writeFile() goes through "save.new" first, so
    // the link makes that step fail before "save" is touched.
    std::filesystem::create_symlink("/dev/full", folder / "save.new");
    EXPECT_THAT(writeFile(folder / "save", textBytes("new")), testing::Optional(testing::HasSubstr("save")));
    EXPECT_EQ(readFile(folder / "save"), textBytes("old"));
}

TEST(Files, AListHoldsTheFilesWhoseNamesHoldTheText) {
    const brisel::test::TempFolder folder;
    for (const char* name : {"b.scb", "a.scb.old", "c.wrb", "scb", "d.SCB"}) ASSERT_FALSE(writeFile(folder / name, {}));
    std::filesystem::create_directory(folder / "e.scb");
    // The text may stand anywhere in the name, but its case counts and folders are left out. The
    // result is sorted by name; listFiles() demands the text at the end.
    EXPECT_THAT(listFilesHolding(folder.path(), ".scb"), testing::ElementsAre(folder / "a.scb.old", folder / "b.scb"));
    EXPECT_THAT(listFiles(folder.path(), ".scb"), testing::ElementsAre(folder / "b.scb"));
}

TEST(Touches, EveryFingerIsReportedInEveryStep) {
    using enum TouchPhase;
    using Report = std::vector<std::pair<int, TouchPhase>>;
    Engine engine;
    const auto nextStep = [&] {
        engine.step();
        Report report;
        for (const Touch& touch : touches()) report.emplace_back(touch.fingerId, touch.phase);
        return report;
    };
    input::press(70, {10, 10});
    input::release(70);
    input::press(71, {20, 20});
    // Finger 70 went down and up within one step. Its end is held back to the next step, so both
    // phases are seen.
    EXPECT_EQ(nextStep(), (Report{{0, Began}, {1, Began}}));
    EXPECT_EQ(nextStep(), (Report{{0, Ended}, {1, Stationary}}));
    input::move(71, {25, 20});
    input::press(72, {});
    // Finger 72 takes over id 0, free since 70 ended, yet is listed last: the order is that of the
    // presses, not of the ids.
    EXPECT_EQ(nextStep(), (Report{{1, Moved}, {0, Began}}));
    EXPECT_EQ(touches()[0].delta, Vec2(5, 0));
    input::loseFocus();
    // Losing the focus cancels the fingers still down, which are reported once more and then gone.
    EXPECT_EQ(nextStep(), (Report{{1, Canceled}, {0, Canceled}}));
    EXPECT_EQ(nextStep(), Report());
}

}  // namespace
}  // namespace engine
