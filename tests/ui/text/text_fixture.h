/*
 * Supplies the text tests with a font of equal blocks, so that expected positions can be worked
 * out by hand, together with an engine and a captured log. After each test the log must be empty,
 * so a test has to take the problems it expects.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/platform/text.h"
#include "support/log_capture.h"
#include "ui/text/sprite_font.h"

namespace brisel::test {

/// Glyphs of 8 by 16 pixels on page 1, which advance by 10, in lines of 20 (rich text: 18).
inline t_SpriteFont blockFontRecord(std::string_view kind = "fn30") {
    t_SpriteFont record;
    record.m_id = FiveCC(kind);
    record.m_lineHeight = 20;
    record.m_baseHeight = 18;
    std::u16string codes = u"あいうえお「」。";
    // Stops at 'z', which leaves '~' as a character without a glyph for the error tests.
    for (char16_t c = u' '; c <= u'z'; ++c) codes += c;
    for (const char16_t code : codes) {
        t_SpriteChar& glyph = record.m_aChar.emplace_back();
        glyph.id = code;
        glyph.uv = {0.0f, 0.0f, 0.125f, 0.25f};
        glyph.page = 1;
        glyph.xAdvance = 10;
    }
    return record;
}

inline std::shared_ptr<engine::Texture> blockFontTexture() {
    return std::make_shared<engine::Texture>(engine::Image(64, 64));
}

class TextTest : public testing::Test {
protected:
    std::vector<std::string> takeLog() {
        std::vector<std::string> problems = m_log.problems();
        m_log.clear();
        return problems;
    }
    void TearDown() override { EXPECT_THAT(takeLog(), testing::IsEmpty()); }

    // Declared first, so it is built before the engine and font and outlives them.
    LogCapture m_log;
    engine::Engine m_engine;
    CSpriteFont m_font{blockFontRecord(), blockFontTexture(), "Custom UI/Font"};
};

}  // namespace brisel::test
