#pragma once

#include <string_view>

namespace brisel {

/// The Japanese rules of line breaking.
class CHyphenation {
public:
    /// The character must not begin a line.
    static constexpr bool isNonstart(char16_t c) { return Nonstart.find(c) != Nonstart.npos; }
    /// The character must not end a line.
    static constexpr bool isNonend(char16_t c) { return Nonend.find(c) != Nonend.npos; }

private:
    static constexpr std::u16string_view Nonstart =
        u",)）]｝、〕〉》」』】〟’”≫ゝゞーァィゥェォッャュョヮヵヶぁぃぅぇぉっゃゅょゎ々‐～ ?!？！・:;/：；／。.";
    static constexpr std::u16string_view Nonend = u"([｛〔〈《「『【〝‘“?≪…‥";
    static_assert(Nonstart.size() == 58 && Nonend.size() == 16);
};

}  // namespace brisel
