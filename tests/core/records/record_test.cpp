/*
 * Checks the binary record format against bytes written out by hand. A record lists its members
 * once in fields, and both reading and writing run through that list, so its order is the order in
 * the file. The later tests go below the records, to the variable reader and writer with their
 * strings, bounds and cipher, and to the map that keeps insertion order.
 */
#include "core/records/record.h"

#include <gmock/gmock.h>

#include "core/records/ordered_map.h"
#include "support/log_capture.h"

namespace brisel::test {
namespace {

using Bytes = std::vector<uint8_t>;
using testing::ElementsAre;

// Dot is negative on purpose: stored as one signed byte it becomes 0xFF, and reading must extend
// the sign to get -1 back.
enum class e_Shape : int32_t { Dot = -1, Ring = 2 };

struct t_Leaf : Record<t_Leaf> {
    int16_t m_depth = 0;
    void fields(auto& io) { io.value("m_depth", m_depth); }
    bool operator==(const t_Leaf&) const = default;
};

struct t_Sample : Record<t_Sample> {
    MulId m_mId;
    e_Shape m_eShape = e_Shape::Ring;
    float m_radius = 0.0f;
    std::string m_name;
    std::array<bool, 2> m_aOpen{};
    WinColor m_color;
    Quat m_rotation;
    std::vector<t_Leaf> m_aLeaf;

    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.value("m_eShape", m_eShape, AS_S8);
        // The radius is present only for a Ring, so the shape has to come first: a reader needs it
        // to know whether four more bytes follow. The sample is a Dot and has no radius bytes.
        if (m_eShape == e_Shape::Ring) io.value("m_radius", m_radius);
        io.string("m_name", m_name, 256);
        io.value("m_aOpen", m_aOpen);
        io.value("m_color", m_color);
        io.value("m_rotation", m_rotation);
        io.list("m_aLeaf", m_aLeaf, COUNT_8.atMost(2));
    }
    bool operator==(const t_Sample&) const = default;
};

// The leading empty braces, here and in each leaf, initialise the Record base. In the bytes below,
// numbers are little-endian, the text count 2 means characters although they take four bytes, and
// the colour 1, 2, 3, 4 is stored as 3, 2, 1, 4.
const t_Sample SAMPLE{{}, {1, 2, 0x0304}, e_Shape::Dot, 0.0f, "a\u3042", {false, true}, {1, 2, 3, 4}, {}, {{{}, -2}, {{}, 5}}};
// clang-format off
const Bytes SAMPLE_BYTES{
    4, 3, 2, 1,   0xFF,   2, 0, 'a', 0xE3, 0x81, 0x82,   0, 1,   3, 2, 1, 4,
    0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0x80, 0x3F,   2, 0xFE, 0xFF, 5, 0};
// clang-format on
constexpr size_t LEAF_COUNT_AT = 33;

TEST(Record, MatchesBytesWrittenOutByHand) {
    CWriteVariable writer;
    ASSERT_TRUE(SAMPLE.write(writer));
    EXPECT_EQ(writer.copybuffer(), SAMPLE_BYTES);

    t_Sample read;
    // One leaf is already there, so a reader that appended instead of replacing would end with
    // three.
    read.m_aLeaf.resize(1);
    ASSERT_TRUE(read.read(SAMPLE_BYTES));
    EXPECT_EQ(read, SAMPLE);
}

TEST(Record, EveryCutFailsWithAMessageAndKeepsWhatWasRead) {
    for (size_t length = 0; length < SAMPLE_BYTES.size(); ++length) {
        LogCapture log;
        t_Sample read;
        EXPECT_FALSE(read.read(std::span(SAMPLE_BYTES).first(length))) << length;
        EXPECT_FALSE(log.problems().empty()) << length;
        // Reading does not roll back: once the four bytes of the id are in, it stays set although
        // the record as a whole fails.
        EXPECT_EQ(read.m_mId, length < 4 ? MulId::zero : SAMPLE.m_mId);
    }
}

TEST(Record, RefusesAListOverItsLimitBothWays) {
    LogCapture log;
    t_Sample tooLong = SAMPLE;
    tooLong.m_aLeaf.resize(3);
    CWriteVariable writer;
    EXPECT_FALSE(tooLong.write(writer));
    // Writing stops before the count: 4 for the id, 1 shape, 2 + 4 text, 2 flags, 4 colour and 16
    // rotation make 33 bytes.
    EXPECT_EQ(writer.size(), LEAF_COUNT_AT);

    Bytes bytes = SAMPLE_BYTES;
    bytes[LEAF_COUNT_AT] = 3;
    EXPECT_FALSE(t_Sample().read(bytes));
    EXPECT_THAT(log.problems(), ElementsAre("array size error in m_aLeaf", "array size error in m_aLeaf"));
}

TEST(Variable, AStringsCountWidthFollowsItsMaximum) {
    // The width depends on the maximum and not on the text, so changing a maximum from 255 to 256
    // changes the file format.
    for (const auto& [maximum, size] : {std::pair{255, 1}, {256, 2}, {65535, 2}, {65536, 4}}) {
        CWriteVariable writer;
        writer.put("", maximum);
        EXPECT_EQ(writer.copybuffer(), Bytes(size)) << maximum;
    }
}

TEST(Variable, CutsALongStringAtACharacter) {
    LogCapture log;
    std::string text = "\u00E9\u3042\U0001F600x";
    CWriteVariable writer;
    // The limit counts characters, not bytes: three characters of 2, 3 and 4 bytes stay and the x
    // goes. The caller's own string is shortened too.
    writer.put(text, 3);
    EXPECT_EQ(text, "\u00E9\u3042\U0001F600");
    EXPECT_TRUE(log.contains("string length is too long"));

    std::string read;
    EXPECT_EQ(CReadVariable(writer.copybuffer()).getString(read, 3), 3);
    EXPECT_EQ(read, text);
}

TEST(Variable, MalformedStrings) {
    LogCapture log;
    // Broken sequences of two, three and four bytes give -1, -2 and -3, a stray continuation byte
    // gives -4, and no bytes at all count as 0.
    for (const auto& [bytes, result] : std::vector<std::pair<Bytes, int>>{
             {{0xC3, 0x41}, -1}, {{0xE3, 0x81}, -2}, {{0xF0, 0x9F, 0x98, 0x41}, -3}, {{0x80}, -4}, {{}, 0}}) {
        EXPECT_EQ(CVariable::count(bytes, 0, 1), result);
    }
    std::string text = "old";
    EXPECT_THROW(CReadVariable(Bytes{1, 0xC3, 0x41}).getString(text, 32), RecordError);
    EXPECT_THROW(CReadVariable(Bytes{40}).getString(text, 32), RecordError);
    // With this maximum the count is four bytes wide and is read as signed, so it arrives as -1.
    EXPECT_THROW(CReadVariable(Bytes{0xFF, 0xFF, 0xFF, 0xFF}).getString(text, 65536), RecordError);
    EXPECT_THAT(log.problems(), ElementsAre("char code error:128", "40index error", "-1index error"));

    // Unlike the malformed strings, a text shorter than its count does not throw: the result is 0,
    // the string is emptied, and the reader stays just behind the count.
    CReadVariable endsEarly(Bytes{5, 'a', 'b', 'c'});
    EXPECT_EQ(endsEarly.getString(text, 32), 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(endsEarly.index(), 1);
}

TEST(Variable, AFailedGetterDoesNotMove) {
    CReadVariable reader(Bytes(11));
    // A vector needs 12 bytes and only 11 are there. Had this failure moved the reader, the
    // eight-byte read below would not end at index 8.
    EXPECT_THROW(reader.getVector3(), RecordError);
    reader.getU64();
    EXPECT_THROW(reader.getU32(), RecordError);
    EXPECT_THROW(reader.getBinary(-1), RecordError);
    EXPECT_EQ(reader.index(), 8);
}

TEST(Variable, TheCipherTakesItsKeyAndVectorLittleEndian) {
    LogCapture log;
    CWriteVariable writer;
    writer.putBinary(Bytes{'N', 'o', 'w', ' ', 'i', 's', ' ', 't'});
    CVariable::removeCrypt();
    EXPECT_TRUE(writer.encrypt().empty());

    // The example of the DES standard's modes of operation.
    ASSERT_TRUE(CVariable::crypt(0xEFCDAB9078563412, 0xEFCDAB8967452301));
    const Bytes cipher = writer.encrypt();
    // Eight bytes fill one block exactly, and padding then adds a whole second block.
    ASSERT_EQ(cipher.size(), 16u);
    EXPECT_THAT(Bytes(cipher.begin(), cipher.begin() + 8), ElementsAre(0xE5, 0xC7, 0xCD, 0xDE, 0x87, 0x2B, 0xF2, 0x7C));
    CReadVariable reader(cipher);
    ASSERT_TRUE(reader.decrypt());
    EXPECT_EQ(reader.getBinary(reader.size()), writer.copybuffer());

    CReadVariable damaged(Bytes(cipher.begin(), cipher.begin() + 13));
    EXPECT_FALSE(damaged.decrypt());
    EXPECT_EQ(damaged.size(), 13);
    EXPECT_EQ(log.take("can't decrypt!:"), 1u);

    EXPECT_FALSE(CVariable::crypt(1, 0x0101010101010101));
    EXPECT_EQ(log.take("crypt initialize error:"), 1u);
    // The refused setup has also dropped the earlier key, so even the undamaged cipher no longer
    // decrypts.
    EXPECT_FALSE(CReadVariable(cipher).decrypt());
}

TEST(OrderedMap, KeepsInsertionOrderThroughErasingAndCopying) {
    OrderedMap<int, char> map;
    // The second 10 finds the existing entry and keeps its place. Erasing 30 and adding it again
    // moves it to the end.
    for (const int key : {30, 10, 20, 10}) map[key] = 'x';
    map.erase(30);
    map[30] = 'y';
    const auto copy = map;
    map.clear();
    EXPECT_THAT(std::vector(copy.begin(), copy.end()), ElementsAre(std::pair(10, 'x'), std::pair(20, 'x'), std::pair(30, 'y')));
    EXPECT_EQ(*copy.get(30), 'y');
}

}  // namespace
}  // namespace brisel::test
