/*
 * Runs the packer over small sources written to temporary folders and checks what it imports,
 * reports, caches and writes. The first tests import a made-up record type, which shows how YAML
 * keys, lists and defaults map to fields. The later ones build real packages for sheets, sounds
 * and music, decode them again and measure the contents. Every run gets a new packer, while the
 * three folders last for the whole test, so whatever carries over from one run to the next does so
 * through files.
 */
#include "pack/frame/packer.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "resources/packages/asset_bundle.h"
#include "resources/sound/sound_param.h"
#include "resources/sprites/sprite_data.h"
#include "support/temp_folder.h"

namespace brisel::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// The values are separate bits, so Sweet | Sour gives 3, a value without a name of its own.
enum class e_Taste : uint8_t { Plain, Sweet = 1, Sour = 2 };
BRISEL_ENUM_NAMES(e_Taste, Plain, Sweet, Sour);

struct t_Seed : Record<t_Seed> {
    FiveCC m_name;
    int8_t m_count = 1;
    // The order here is also the order of a seed written as a list: [stone, -3] fills the name and
    // then the count, and a third item is refused.
    void fields(auto& io) {
        io.value("m_name", m_name);
        io.value("m_count", m_count);
    }
};

struct t_Fruit : Record<t_Fruit> {
    MulId m_mId;
    e_Taste m_eTaste = e_Taste::Plain;
    MulId m_mTree;
    WinColor m_color;
    Vec2 m_size{1, 1};
    // The sevens are easy to recognise, so a test can tell an entry that the source left out from
    // one that was written as zero.
    std::array<uint16_t, 3> m_aFlag{7, 7, 7};
    std::vector<t_Seed> m_aSeed;
    // Sources write these names without the leading m_, as in eTaste or aSeed, and mistakes are
    // reported under that shorter key.
    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.value("m_eTaste", m_eTaste);
        io.value("m_mTree", m_mTree);
        io.value("m_color", m_color);
        io.value("m_size", m_size);
        io.value("m_aFlag", m_aFlag);
        io.list("m_aSeed", m_aSeed, COUNT_8.atMost(2));
    }
};

class Packing : public testing::Test {
protected:
    void write(const std::string& path, std::string_view text) {
        // Paths may contain folders, which are made as needed. Writing to the same path again
        // replaces the text, and tests use this to swap a good source for a faulty one.
        std::filesystem::create_directories(std::filesystem::path(content / path).parent_path());
        std::ofstream(content / path) << text;
    }
    // Replaces the previous packer, and with it its errors, but keeps the folders, so cached work
    // survives. It has to run before errors(), which reads from the current packer.
    pack::Packer& freshPacker() { return m_packer.emplace(content.path(), cache.path()); }
    const std::vector<std::string>& errors() const { return m_packer->errors(); }
    std::vector<t_Fruit> importFruit() {
        // The last argument says that mTree refers to the kind "tree", which is what the reference
        // check goes by.
        return freshPacker().importTable("fruit", "", &t_Fruit::m_mId, "fruit", {{"mTree", "tree"}});
    }
    std::string packagePath(const std::string& name) const { return output / ("assetbundles/Android/" + name + ".pak"); }
    std::shared_ptr<engine::Package> packed(const std::string& kind, MulId id) {
        freshPacker().run({kind});
        EXPECT_THAT(errors(), ElementsAre());
        m_packer->write(output.path());
        return engine::Package::decode(engine::readFile(packagePath(id.ToString())).value());
    }

    // Declared before the packer, so the folders are destroyed after it.
    TempFolder content, cache, output;
    std::optional<pack::Packer> m_packer;
};

TEST_F(Packing, ImportsARecordWithNamesAnchorsAndDefaults) {
    write("palette.yaml", "red: 0xFF4000");
    write("names/flags.yaml", "ripe: story:3");
    // The entry .base just holds the shared values and yields no record. Keys written in 1.16.0
    // win over the merged ones, so size becomes 3 by 4.5 and not 2.
    write("fruit/a.yaml", R"(
.base: &base {eTaste: Sweet | Sour, size: 2, color: red/0.5}
1.16.0:
  <<: *base
  size: [3, 4.5]
  aFlag: [ripe, not quest:1]
  aSeed: [{name: pip}, [stone, -3]]
)");
    // An entry without a body is still a record and keeps all its defaults.
    write("fruit/b.yaml", "1.16.1:");
    const std::vector<t_Fruit> fruit = importFruit();
    ASSERT_THAT(errors(), ElementsAre());
    ASSERT_EQ(fruit.size(), 2u);
    // The id 1.16.0 is packed as one byte, one byte and sixteen bits: 0x01, 0x10, 0x0000.
    EXPECT_EQ(fruit[0].m_mId, 0x01100000u);
    EXPECT_EQ(static_cast<int>(fruit[0].m_eTaste), 3);
    // Half of red scales the colour channels as well as the alpha: 255 becomes 128, 64 becomes 32,
    // and 0 stays.
    EXPECT_EQ(fruit[0].m_color, WinColor(128, 32, 0, 128));
    EXPECT_EQ(fruit[0].m_size, Vec2(3.0f, 4.5f));
    // ripe leads through the names file to story:3, which is 0x1003. The source gives two flags,
    // so the third keeps its default.
    EXPECT_THAT(fruit[0].m_aFlag, ElementsAre(0x1003, 0xC001, 7));
    ASSERT_EQ(fruit[0].m_aSeed.size(), 2u);
    EXPECT_EQ(fruit[0].m_aSeed[0].m_count, 1);
    EXPECT_EQ(fruit[0].m_aSeed[1].m_name, FiveCC("stone"));
    EXPECT_EQ(fruit[0].m_aSeed[1].m_count, -3);
    EXPECT_EQ(fruit[1].m_size, Vec2(1, 1));
}

TEST_F(Packing, AMistakeIsReportedWithFileLineAndKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"colour: red", "fruit.yaml:3: colour: unknown key; there are mId, eTaste,"},
        {"eTaste: Salty", "fruit.yaml:3: eTaste: 'Salty' is none of Plain, Sweet, Sour"},
        {"mTree: 1.256.0", "fruit.yaml:3: mTree: '1.256.0' is no identifier"},
        {"aSeed: [[pip, 128]]", "fruit.yaml:3: aSeed: 128 lies outside -128..127"},
        {"aSeed: [a, b, c]", "fruit.yaml:3: aSeed: has 3 items; at most 2 fit"},
        {"aSeed: [[a, 1, 2]]", "fruit.yaml:3: aSeed: has more items than there are fields"},
        {"aSeed: {name: toolong}", "fruit.yaml:3: name: 'toolong' should be at most five"},
        {"size: [1, 2, 3]", "fruit.yaml:3: size: should be a list of 2"},
        {"size: 1\n  size: 2", "fruit.yaml:4: size: is given twice"},
        {"size: 1\n0x01000000:", "fruit.yaml:4: 0x01000000: fruit 1.0.0 is also at fruit.yaml:2"},
        {"size: [1", "fruit.yaml:"},
    };
    for (const auto& [line, message] : cases) {
        write("fruit.yaml", std::string("0.0.1: {}\n1.0.0:\n  ") + line);
        importFruit();
        EXPECT_THAT(errors(), ElementsAre(StartsWith(message)));
    }
}

TEST_F(Packing, ReferencesAreCheckedAtTheEnd) {
    write("fruit.yaml", "1.0.0: {mTree: 2.0.0}\n1.0.1: {mTree: 2.0.1}\n1.0.2: {mTree: 0}");
    importFruit();
    // Declared after the import, which works because references are compared when run() ends the
    // job. 2.0.1 stays undeclared, and 0 refers to nothing, so it needs no tree.
    m_packer->declare("tree", MulId(2, 0, 0), {});
    m_packer->run();
    EXPECT_THAT(errors(), testing::Contains("fruit.yaml:2: mTree: there is no tree 2.0.1"));
    // Other sources may complain here as well; what counts is that the fruit file does so exactly
    // once.
    EXPECT_THAT(errors(), testing::Contains(StartsWith("fruit.yaml")).Times(1));
}

TEST_F(Packing, OnlyWhatChangedIsRewrittenAndGetsAnotherVersion) {
    // Each call packs the complete set of packages into the same output folder, so an id missing
    // from the map counts as removed.
    const auto pack = [&](const std::map<uint32_t, uint8_t>& packages) {
        freshPacker();
        for (const auto& [id, byte] : packages) m_packer->package(id).addData("data", {byte});
        return m_packer->write(output.path());
    };
    const auto versionOf = [&](uint32_t id) {
        CAssetVersion version;
        const auto package = engine::Package::decode(engine::readFile(packagePath("version")).value());
        EXPECT_EQ(version.read(*package->find<const engine::Bytes>("version")), 0);
        return version.findById(id)->m_iVersion;
    };
    pack({{1, 1}, {2, 2}, {3, 3}});
    // Read now, because later packing replaces the version file.
    const std::pair before(versionOf(1), versionOf(2));
    EXPECT_EQ(pack({{1, 1}, {2, 2}, {3, 3}}), 0);
    EXPECT_EQ(pack({{1, 1}, {2, 9}}), 3) << "one package, the version file, and one removal";
    EXPECT_EQ(versionOf(1), before.first);
    EXPECT_NE(versionOf(2), before.second);
    EXPECT_FALSE(engine::fileExists(packagePath("000_000_00003")));
}

TEST_F(Packing, SlowWorkIsDoneOncePerInput) {
    uint8_t runs = 0;
    // The returned byte is the number of runs so far, which shows whether a result was made anew
    // or came from the cache.
    const auto make = [&] { return pack::Bytes{++runs}; };
    EXPECT_THAT(freshPacker().cached({"a", "b"}, make), ElementsAre(1));
    EXPECT_THAT(freshPacker().cached({"a", "b"}, make), ElementsAre(1));
    // Joined together, these inputs are the same text as "a" and "b", but they must still count as
    // different.
    EXPECT_THAT(freshPacker().cached({"ab", ""}, make), ElementsAre(2));
}

TEST_F(Packing, ASheetGathersDrawingsAndGrids) {
    write("sheets/9.0.0/a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
<svg id="frame" x="20" y="4" width="12" height="12" data-patch="2 3 4 5">
<rect width="12" height="12" fill="#00f"/><rect width="2" height="3" fill="#f00"/></svg></svg>)");
    write("sheets/9.0.0/b.yaml", "key: {g: 0x00FF00}\nscale: 2\nparts: {dot: 'g. ..'}");
    const auto package = packed("sheets", {9, 0, 0});
    const CSpriteData sheet(*CSerializableScript::find(*package, "sprite"));
    const engine::Image& image = package->find<engine::Texture>("texture")->image();
    // Turns texture coordinates into pixels: x and y are the lower left corner, z and w the upper
    // right one, just outside the part.
    const auto pixels = [&](const Vec4& uv) { return glm::ivec4(uv * Vec4(image.width, image.height, image.width, image.height)); };

    ASSERT_EQ(sheet.m_aData.size(), 2u);
    ASSERT_EQ(sheet.m_aData[0].m_ePatch, e_Patch::HV9);
    const glm::ivec4 corner = pixels(sheet.m_aData[0].m_aUV[0]);
    // The first piece of the patch is the red corner, 2 wide and 3 high as in the first two
    // numbers of data-patch.
    EXPECT_EQ(std::pair(corner.z - corner.x, corner.w - corner.y), std::pair(2, 3));
    EXPECT_EQ(image.at(corner.x - 1, corner.w), (Color32{255, 0, 0, 255})) << "the edge is repeated outside";
    EXPECT_EQ(image.at(corner.x, corner.y - 1), (Color32{0, 0, 255, 255}));

    const glm::ivec4 dot = pixels(sheet.m_aData[1].m_uv);
    // At scale 2 each cell covers 2 by 2 pixels, so dot.x + 1 is still the green cell and dot.x +
    // 2 the empty one beside it. That one keeps the green with alpha 0, so smoothing at the edge
    // mixes in no foreign colour.
    EXPECT_EQ(image.at(dot.x + 1, dot.w - 2), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(image.at(dot.x + 2, dot.w - 2), (Color32{0, 255, 0, 0}));

    // Names are shared by the whole sheet, so a grid called frame collides with the drawing of
    // that id.
    write("sheets/9.0.0/c.yaml", "parts: {frame: .}");
    freshPacker().run({"sheets"});
    EXPECT_THAT(errors(), ElementsAre("sheets/9.0.0/c.yaml:1: frame: this part is also at sheets/9.0.0/a.svg:2: id"));
}

TEST_F(Packing, SoundsAreMixedFromTheirLayers) {
    write("sounds/a.yaml", "9.0.0:\n  9.0.1: {sox: [synth 0.1 sine 440, synth 0.1 sine 660 pad 0.1]}\n  9.0.2: {mClip: 9.0.1, volume: 9}");
    const auto package = packed("sounds", {9, 0, 0});
    // The second layer starts after 0.1 seconds of silence and lasts another 0.1, so the mix is
    // 0.2 seconds long: 8820 frames at 44100 a second.
    EXPECT_EQ(package->find<engine::AudioClip>("009_000_00001")->frames(), 8820);
    t_SoundParamHeader table;
    ASSERT_TRUE(table.read(*package->find<const engine::Bytes>("sounds")));
    // The second sound brings no clip of its own and plays that of 9.0.1.
    EXPECT_EQ(table.m_aSoundParam.at(1).m_mClip, MulId(9, 0, 1));

    write("sounds/a.yaml", "9.0.0:\n  9.0.1: {sox: synth 0.1 sine 440 nonsense}");
    freshPacker().run({"sounds"});
    EXPECT_THAT(errors(), ElementsAre(StartsWith("sounds/a.yaml:2: sox: sox failed")));
}

TEST_F(Packing, MusicLoopsOverExactlyItsBars) {
    const std::string header = "M:3/4\nL:1/4\nQ:1/4=120\nK:C\n";
    write("music/a.abc", "%id 9.0.0\nX:1\n" + header + "G z2|\n\nX:2\n" + header + "C E G|[Cc]3|c z2|\n");
    const auto package = packed("music", {9, 0, 0});
    // At 120 quarter notes a minute a bar of three lasts 1.5 seconds, so the three bars of the
    // second tune make 4.5. The closing rest counts in full, and the sound dying away must not
    // lengthen the loop.
    EXPECT_EQ(package->find<engine::AudioClip>("music")->length(), 4.5);
    EXPECT_GE(package->find<engine::AudioClip>("music.intro")->length(), 1.5);

    // The second bar has two beats instead of three. The resulting warning is treated as an error,
    // since a short bar would shift the loop.
    write("music/a.abc", "%id 9.0.0\nX:1\n" + header + "C E G|C E|C E G|C3|\n");
    freshPacker().run({"music"});
    EXPECT_THAT(errors(), ElementsAre(StartsWith("music/a.abc: Warning in line")));
}

}  // namespace
}  // namespace brisel::test
