/*
 * Packs message and font YAML, then reads the records back. The tests first write their files with
 * write() and then run the packer, which the fixture has already built on the same folders.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "pack/frame/packer.h"
#include "support/temp_folder.h"
#include "ui/messages/message_data.h"
#include "ui/text/sprite_font.h"
#include "engine/render/texture.h"

namespace brisel::test {
namespace {

class TextKinds : public testing::Test {
protected:
    void write(const std::string& path, const std::string& text) {
        // An ofstream creates no folders, so messages/en must exist before the file is opened.
        std::filesystem::create_directories(std::filesystem::path(m_content / path).parent_path());
        std::ofstream(m_content / path) << text;
    }

    // Both folders are declared before the packer, whose initializer takes their paths.
    TempFolder m_content;
    TempFolder m_cache;
    pack::Packer m_packer{m_content.path(), m_cache.path()};
};

TEST_F(TextKinds, MergesALanguagesFilesAndReportsMistakes) {
    write("messages/en/a.yaml", "WNDW:\n  1.0.0: One\n");
    write("messages/en/b.yaml", "WNDW:\n  1.0.1: Two\n  1.0.0: Again\nOTHER:\n  1.0.0: Lost\n");
    m_packer.run({"messages"});
    EXPECT_THAT(m_packer.errors(), testing::ElementsAre(testing::StartsWith("messages/en/b.yaml:3"),
                                                        testing::HasSubstr("no such message sheet")));

    t_MessageData file;
    ASSERT_TRUE(file.read(m_packer.package({0, 2, 10}).assets().at(0).bytes));
    // All twelve sheets are written, though just one has text here. The refused duplicate adds no
    // entry, which leaves One and Two.
    ASSERT_EQ(file.m_aSheet.size(), 12u);
    ASSERT_EQ(file.m_aSheet[0].m_aContents.size(), 2u);
    EXPECT_EQ(file.m_aSheet[0].m_aContents[1].m_value, "Two");
}

TEST_F(TextKinds, BakesTheCharactersInUseUprightInTheirLine) {
    write("messages/en/a.yaml", "NPC:\n  1.0.0: あ\n");
    write("fonts.yaml", "fn30: {file: Mplus1-Bold.otf, size: 30, line: 36, builtin: true}\n");
    m_packer.run({"fonts"});
    ASSERT_THAT(m_packer.errors(), testing::IsEmpty());

    t_SpriteFont record;
    ASSERT_TRUE(record.read(m_packer.builtIn().assets().at(0).bytes));
    const auto texture = engine::Texture::decode(m_packer.builtIn().assets().at(1).bytes);
    const CSpriteFont font(record, texture, "Custom UI/Font");
    // No message uses ÿ or the space, yet both are baked; い, equally unused, is not.
    EXPECT_TRUE(font.getSpriteChar(u'あ') && font.getSpriteChar(u'ÿ') && font.getSpriteChar(u' '));
    EXPECT_FALSE(font.getSpriteChar(u'い'));

    const t_SpriteChar& letter = *font.getSpriteChar(u'L');
    // Scales the texture coordinates to pixels: x and z are the left and right edges, y and w the
    // lower and upper ones, as the foot of the L is looked for near y.
    const glm::ivec4 box(letter.uv * Vec4(texture->width(), texture->height(), texture->width(), texture->height()));
    EXPECT_GT(texture->image().at(box.z - 4, box.y + 2).r, 200) << "the foot";
    EXPECT_EQ(texture->image().at(box.z - 4, box.w - 3).r, 0) << "the open corner";
    // The middle of the glyph must lie half a line down: 36 / 2 = 18.
    EXPECT_NEAR(-letter.yOffset + (box.w - box.y) / 2.0, 18.0, 1.0);
}

}  // namespace
}  // namespace brisel::test
