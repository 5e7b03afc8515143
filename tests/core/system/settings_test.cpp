/*
 * Checks the settings file, a row of chunks that each hold a tag and a value. A test builds the
 * expected bytes by hand in a buffer, then compares them with what save() wrote or writes them out
 * for load() to read. Loading also has to reach the sound, input and lighting in use.
 */
#include "core/save/system_save_data.h"
#include "core/system/main_system_base.h"
#include "engine/render/light.h"
#include "resources/sound/sound_effect_mgr.h"
#include "support/stages/small_content.h"

namespace brisel::test {
namespace {

class Settings : public SmallContent {
protected:
    Settings() { start(); }

    template <class Value>
    void chunk(std::string_view tag, Value value) {
        file.put(FiveCC(tag));
        file.put(value);
    }
    // writeFile() yields something true on failure, hence the negation; load() is then skipped.
    bool loadChunks() { return !engine::writeFile(path, file.copybuffer()) && settings.load(); }

    // Must stay above the settings, which are constructed from it in the order of declaration.
    const std::string path = data / "system.bin";
    CSystemSaveData settings{path};
    CWriteVariable file;
};

TEST_F(Settings, TheDefaultsAreSixChunksAndApply) {
    auto& sound = Node::create("sound").addComponent<CSoundEffectMgr>();
    EXPECT_FALSE(settings.load());
    ASSERT_TRUE(settings.save());
    chunk("BgmVl", 0.5f);
    chunk("SeVol", 0.5f);
    chunk("Water", 0);
    chunk("Shadw", 1);
    chunk("mmap", true);
    chunk("tinpt", int8_t{1});
    // Six tags of 4 bytes are 24, two floats and two ints 16, the bool and the int8_t 2.
    EXPECT_EQ(file.size(), 42);
    EXPECT_EQ(engine::readFile(path), file.copybuffer());

    ASSERT_TRUE(settings.load());
    // Both volumes are stored as 0.5, but the two are not scaled alike.
    EXPECT_EQ(sound.volumeBGM(), 0.25f);
    EXPECT_EQ(sound.volumeSE(), 0.5f);
    EXPECT_EQ(engine::lighting().shadows, engine::ShadowQuality::Low);
}

TEST_F(Settings, SurvivesAnyOrderUnknownTagsBadValuesAndACut) {
    auto& input = Node::create("input").addComponent<CInput>();
    chunk("tinpt", int8_t{0});
    chunk("ab", 99);
    chunk("Water", 5);
    chunk("Shadw", 7);
    chunk("SeVol", 1.0f);
    chunk("BgmVl", int16_t{0});
    // Water 5 and Shadw 7 are out of range and become 0. SeVol follows the unknown tag and still
    // counts. BgmVl has two bytes where a float needs four, so it keeps its default of 0.5.
    ASSERT_TRUE(loadChunks());

    EXPECT_EQ(settings.config(), (t_Config{0.5f, 1.0f, 0, 0, true, CInput::e_Type::RelativeCurrent}));
    EXPECT_EQ(input.type(), CInput::e_Type::RelativeCurrent);
    EXPECT_EQ(engine::lighting().shadows, engine::ShadowQuality::Off);
    EXPECT_EQ(log.take("this chunk is illegal:844"), 1u);
    EXPECT_EQ(log.take("data ends early"), 1u);
}

TEST_F(Settings, AFileErrorIsReportedAndNotThrown) {
    // Makes the path itself a directory with something in it, so no file can take its place.
    std::filesystem::create_directories(path + "/in the way");
    EXPECT_FALSE(settings.save());
    EXPECT_EQ(log.take("can't save the settings:"), 1u);
}

}  // namespace
}  // namespace brisel::test
