/*
 * Checks how CMessage fills placeholders, loads message sheets and picks a language. Sheets built
 * in memory by messageFile go into a local CMessage and are read back through static pointers such
 * as CMessage::item, so the local object has to outlive the lookups. Expected complaints are
 * collected with takeLog, because the fixture fails a test that leaves one behind.
 */
#include "ui/messages/message.h"

#include "core/config/brisel_config.h"
#include "text_fixture.h"
#include "ui/messages/message_data.h"

namespace brisel::test {
namespace {

using Messages = TextTest;
using testing::ElementsAre;

std::vector<uint8_t> messageFile(std::string_view type, std::vector<std::pair<MulId, std::string>> texts) {
    t_MessageData file;
    t_MessageDataSheet& sheet = file.m_aSheet.emplace_back();
    sheet.m_type = FiveCC(type);
    for (auto& [id, text] : texts) sheet.m_aContents.push_back({{}, id, text});
    CWriteVariable writer;
    file.write(writer);
    return writer.copybuffer();
}

TEST_F(Messages, FillsPlaceholders) {
    EXPECT_EQ(CMessage::format("{1}{0}{1}", "a", 12), "12a12");
    EXPECT_EQ(CMessage::format("\\C[{0:x}]{1:X} {2:x}", 0xFF7F4B21u, -1, "text"), "\\C[ff7f4b21]FFFFFFFF text");
    EXPECT_EQ(CMessage::format("{{{0}}} {1}{2}", 0.1f, 20.0f, std::optional<std::string>()), "{0.1} 20");
    // Inserted text is not scanned for placeholders again, or this argument would expand into
    // itself.
    EXPECT_EQ(CMessage::format("{0}", "{0}"), "{0}");
}

TEST_F(Messages, LeavesBadPlaceholdersAsTheyAre) {
    // With a single argument, {1} is already out of range. The long index must be refused without
    // overflowing into a valid one.
    for (const std::string pattern : {"{1}", "{", "{x}", "{0:q}", "{99999999999999999999999}"}) {
        EXPECT_EQ(CMessage::format(pattern, 5), pattern);
        EXPECT_EQ(takeLog().size(), 1u);
    }
}

TEST_F(Messages, ReadsAFileAndKeepsOnlyTheCompleteSheetsOfADamagedOne) {
    const std::vector<uint8_t> bytes = {
        2,    'e',  'n',  2,                                              // locale, sheets
        0x73, 0x8D, 0x02, 0x00, 1, 0, 5, 0, 2, 1, 2, 0, 0xC3, 0xA9, '!',  // NPC: 1.2.5
        0x01, 0x00, 0x00, 0x00, 2, 0, 1, 0, 0, 0, 1, 0, 'x',              // "0", cut short
    };
    CMessage messages;
    // A false result does not mean that nothing was loaded: the first sheet stays usable.
    EXPECT_FALSE(messages.load(bytes));
    EXPECT_EQ(takeLog().size(), 1u);
    EXPECT_EQ(CMessage::npc->find(MulId(1, 2, 5)), "é!");
    EXPECT_FALSE(messages.find(FiveCC("0")));
}

TEST_F(Messages, LaterTextsAndSheetsReplaceEarlierOnes) {
    {
        CMessage messages;
        messages.load(messageFile("ITEM", {{1, "old"}, {2, "gone"}}));
        // The second sheet replaces the first as a whole rather than merging with it, so id 2 is
        // gone. Within one sheet the last text for an id wins.
        messages.load(messageFile("ITEM", {{1, "first"}, {1, "second"}}));
        EXPECT_EQ(CMessage::item->find(1), "second");
        EXPECT_EQ(CMessage::item->tryGetValue(2), std::nullopt);
        EXPECT_EQ(CMessage::item->format(2, 7), std::nullopt);
        EXPECT_THAT(takeLog(), ElementsAre("can't find message content:000_000_00002 at ITEM"));
    }
    EXPECT_EQ(CMessage::item->type(), 0u) << "an empty sheet stands in";
}

TEST_F(Messages, CountsAndLists) {
    CMessage messages;
    messages.load(messageFile("SYSM", {{10, "{0} keys"}, {11, "{0} key"}, {{1, 1, 3}, "{0}, {1} or {2}"}}));
    // A count of 1 takes the text at the next id, 11, and other counts take the given id.
    EXPECT_EQ(CMessage::system->formatPlual(10, 2), "2 keys");
    EXPECT_EQ(CMessage::system->formatPlual(10, 1), "1 key");

    const std::vector<FormatArg> names = {"A", "B", "C"};
    // The pattern for three names is the text at 1.1.3 loaded above. A single name needs no
    // pattern, and an empty list gives no text.
    EXPECT_EQ(CMessage::enumrateOr(names), "A, B or C");
    EXPECT_EQ(CMessage::enumrateAnd(std::span(names).first(1)), "A");
    EXPECT_EQ(CMessage::enumrate({}), std::nullopt);

    EXPECT_EQ(CMessage::capacitynum(4, 5), "4/5");
    EXPECT_EQ(CMessage::capacitynum(5, 5), "\\c[4]5\\c/5");
    EXPECT_EQ(CMessage::capacitynum(6, 5), "\\c[6]6\\c/5");
}

TEST_F(Messages, FallsBackToEnglish) {
    BriselConfig::setLanguage(e_Language::Basque);
    CMessage messages;
    EXPECT_THAT(messages.getAssetBundleIds(), ElementsAre(MulId(0, 2, 10)));
    EXPECT_EQ(messages.language(), e_Language::English);
    EXPECT_THAT(takeLog(), ElementsAre("this locale is not implemented:Basque"));
    // The language is global, so it is put back for the tests that follow.
    BriselConfig::reset();
}

}  // namespace
}  // namespace brisel::test
